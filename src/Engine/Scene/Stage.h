#pragma once

#include "Engine/Scene/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Constructs a whole scene below the root that it is given.
using SceneBuilder = std::function<void(Object& root)>;

/// A scene that is being loaded in the background.
struct SceneLoad {
    /// Where Progress stops while activation is held.
    static constexpr float HeldProgress = 0.9F;

    float Progress = 0;
    bool IsActivationAllowed = true;
    bool IsDone = false;
};

/// The running scene, the objects that outlive it, and the scene that is to follow.
class Stage : Pinned {
public:
    Stage();
    static Stage& Current();

    /// The scenes that can be loaded, by index.
    void SetScenes(std::vector<SceneBuilder> scenes);

    /// Replaces the running scene at once. For the host, between frames; the game uses LoadInBackground.
    void Load(int index);
    /// Constructs the scene at the end of this frame. At the end of the first later frame that allows activation,
    /// the running scene is destroyed and the new one comes to life.
    std::shared_ptr<SceneLoad> LoadInBackground(int index);

    /// The root of the running scene, which is empty until one is loaded.
    Object& Root() const { return *_scene; }
    /// The root of the objects that survive a change of scene.
    Object& Survivors() const { return *_survivors; }
    void KeepAcrossScenes(Object& object) const;

    /// The first T on an active object that is not doomed, survivors first; or null. Searches everything.
    template <class T>
    T* FindActive() const {
        for (const Object* root : {_survivors.get(), _scene.get()}) {
            for (T* found : root->FindAll<T>()) {
                if (found->Owner().IsActiveInHierarchy() && !found->Owner().IsDoomed()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

private:
    friend class Application;
    friend Object;

    static std::unique_ptr<Object> NewRoot();
    std::unique_ptr<Object> Construct(int index) const;
    void Replace(std::unique_ptr<Object> scene);
    void AdvanceLoad();
    void DestroyAtEndOfFrame(Object& object);
    void EndFrame();
    void Clear();

    std::vector<SceneBuilder> _builders;
    std::unique_ptr<Object> _survivors;
    std::unique_ptr<Object> _scene;
    std::unique_ptr<Object> _nextScene;
    std::shared_ptr<SceneLoad> _load;
    int _nextIndex = 0;
    std::vector<Weak<Object>> _doomed;
};

} // namespace Engine
