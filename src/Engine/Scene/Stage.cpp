/*
 * Keeps two object trees, the running scene and the survivors, and exchanges the scene only as a
 * whole. A background load needs at least two frame ends: one constructs the scene, a later one
 * activates it. Objects due for destruction go first in each frame end, before the load advances.
 */
#include "Engine/Scene/Stage.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Statics.h"

namespace Engine {

Stage::Stage() : _survivors(NewRoot()), _scene(NewRoot()) {
    _survivors->Finish();
    _scene->Finish();
}

Stage& Stage::Current() {
    return Static<Stage>();
}

void Stage::SetScenes(std::vector<SceneBuilder> scenes) {
    _builders = std::move(scenes);
}

void Stage::Load(int index) {
    // The new scene is constructed first, so a bad index or a builder that throws leaves the
    // running one untouched.
    Replace(Construct(index));
}

std::shared_ptr<SceneLoad> Stage::LoadInBackground(int index) {
    if (_load) {
        throw Error("Scene {} cannot be loaded while scene {} is loading", index, _nextIndex);
    }
    _nextIndex = index;
    _load = std::make_shared<SceneLoad>();
    return _load;
}

void Stage::KeepAcrossScenes(Object& object) const {
    object.SetParent(*_survivors);
}

std::unique_ptr<Object> Stage::NewRoot() {
    return std::unique_ptr<Object>(new Object({}, nullptr));
}

std::unique_ptr<Object> Stage::Construct(int index) const {
    if (index < 0 || index >= std::ssize(_builders)) {
        throw Error("There is no scene {}", index);
    }
    auto root = NewRoot();
    _builders[index](*root);
    return root;
}

void Stage::Replace(std::unique_ptr<Object> scene) {
    _scene->End();
    _scene = std::move(scene);
    _scene->Finish();
}

void Stage::AdvanceLoad() {
    if (!_nextScene) {
        _nextScene = Construct(_nextIndex);
        _load->Progress = SceneLoad::HeldProgress;
    } else if (_load->IsActivationAllowed) {
        _load->Progress = 1;
        // The load is let go before Replace, so code that runs while the scene changes can already
        // ask for another.
        std::exchange(_load, nullptr)->IsDone = true;
        Replace(std::move(_nextScene));
    }
}

void Stage::DestroyAtEndOfFrame(Object& object) {
    _doomed.emplace_back(&object);
}

void Stage::EndFrame() {
    // Last hooks may doom more objects.
    while (!_doomed.empty()) {
        // The list is emptied before the walk, since End may add to it; additions wait for the
        // next pass.
        for (const Weak<Object>& doomed : std::exchange(_doomed, {})) {
            if (Object* object = doomed.Get()) {
                object->End();
                object->Detach();
            }
        }
    }
    if (_load) {
        AdvanceLoad();
    }
}

void Stage::Clear() {
    _nextScene.reset();
    Replace(NewRoot());
    _survivors->End();
    _survivors = NewRoot();
}

} // namespace Engine
