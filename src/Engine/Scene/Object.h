#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A named node of a scene. It owns its components and its children.
class Object final : public Transform, public Lifetime {
public:
    ~Object();

    const std::string& Name() const { return _name; }
    /// The names from the top of the scene down to here, joined by slashes.
    std::string Path() const;

    /// Null for the root of a scene.
    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    /// Follows a path of names such as "Panel/Close".
    Object* FindChild(std::string_view path) const;
    /// Also true for the object itself.
    bool IsWithin(const Object& ancestor) const;

    /// An empty, active child. Below an active object, each component that is added to it comes to life at once.
    Object& AddChild(std::string name);

    /// A child that `build(child)` constructs whole before any of its components comes to life.
    /// Returns what `build` returns.
    template <class Build>
    decltype(auto) Spawn(std::string name, Build&& build) {
        Object& child = AddUnfinishedChild(std::move(name));
        if constexpr (std::is_void_v<decltype(build(child))>) {
            build(child);
            child.Finish();
        } else {
            decltype(auto) built = build(child);
            child.Finish();
            return built;
        }
    }

    /// Becomes the new parent's last child, and keeps its local transform.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    /// `Add<Lamp>({.Bulb = bulb})` for a component with a Setup; otherwise the constructor's arguments.
    template <class T>
    T& Add(typename T::Setup setup) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::move(setup))));
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, which may be an interface; or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Looks here, then upwards.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->FindInParents<T>();
    }

    /// Looks here and below, in tree order, inactive objects included.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<Component*> components;
        Collect(components, Reach::All);
        std::vector<T*> found;
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }
    /// Active, as are all its parents, in a scene that is running.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// Takes effect, for all below it too, at the end of the frame. May be asked for twice.
    void Destroy();
    /// Destroy has been called on this object or on one of its parents.
    bool IsDoomed() const { return _isDoomed || (_parent != nullptr && _parent->IsDoomed()); }

    /// A child was added, removed, moved among its siblings, or switched on or off.
    Event<> ChildrenChanged;

private:
    friend class Stage;
    enum class Reach { All, ActiveChildren };

    Object(std::string name, Object* parent);

    Object& AddUnfinishedChild(std::string name);
    void Finish();
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void Collect(std::vector<Component*>& components, Reach reach) const;
    bool ShouldBeActive() const;
    void SpreadActivity();
    void SettleActivity();
    /// Runs the last hooks of everything from here down, while all of it still exists.
    void End();
    void MarkChildrenMoved() override;

    std::string _name;
    Object* _parent;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    /// False while it is being constructed, and again when it ends.
    bool _isInPlay = false;
    bool _isDoomed = false;
};

} // namespace Engine
