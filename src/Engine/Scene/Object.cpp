/*
 * Keeps the tree of scene objects and tells their components when they come to life, pause and
 * end. Each object caches whether it is active in the hierarchy; attaching, moving, switching and
 * ending all compare that cache with what it should be. On a change, the flags of the whole branch
 * are updated first, and only then do hooks run, so a hook sees a consistent tree. Destroying only
 * queues the object with the Stage.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Stage.h"

#include <algorithm>

namespace Engine {

Object::Object(std::string name, Object* parent) : _name(std::move(name)), _parent(parent) {
    SetParentTransform(parent);
}

Object::~Object() {
    // The last made goes first, as it may look at what was made before it.
    while (!_children.empty()) {
        // Taken out of the list before it is deleted at the end of the pass, so nobody who walks
        // the list meanwhile meets an object that is half gone.
        const auto child = std::move(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const auto component = std::move(_components.back());
        _components.pop_back();
    }
}

std::string Object::Path() const {
    if (_parent == nullptr) {
        return {};
    }
    // The root adds nothing: Close in Panel under the root is "Panel/Close".
    return _parent->_parent == nullptr ? _name : _parent->Path() + '/' + _name;
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) {
            continue;
        }
        // Siblings may share a name. If the rest of the path is not below this one, the loop goes
        // on to the next.
        if (Object* found = slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name) {
    Object& child = AddUnfinishedChild(std::move(name));
    child.Finish();
    return child;
}

Object& Object::AddUnfinishedChild(std::string name) {
    return *_children.emplace_back(std::unique_ptr<Object>(new Object(std::move(name), this)));
}

void Object::Finish() {
    _isInPlay = true;
    SettleActivity();
    if (_parent != nullptr) {
        _parent->ChildrenChanged.Raise();
    }
}

void Object::SetParent(Object& parent) {
    // An object moved below itself would own itself and be cut off from the root.
    if (_parent == nullptr || parent.IsWithin(*this)) {
        throw Error("\"{}\" cannot become a child of \"{}\"", Path(), parent.Path());
    }
    // Detach finds the object through `_parent`, and tells the old parent, so `_parent` may change
    // only afterwards.
    parent._children.push_back(Detach());
    _parent = &parent;
    SetParentTransform(&parent);
    SettleActivity();
    parent.ChildrenChanged.Raise();
}

int Object::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Both rotations shift only the siblings in between: in A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    _parent->ChildrenChanged.Raise();
}

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive) {
        return;
    }
    SettleActivity();
    if (_parent != nullptr) {
        _parent->ChildrenChanged.Raise();
    }
}

void Object::Destroy() {
    if (_parent == nullptr) {
        throw Error("The root of a scene goes only with its scene");
    }
    if (!std::exchange(_isDoomed, true)) {
        Stage::Current().DestroyAtEndOfFrame(*this);
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Settle reads the owner, so it must be set first.
    attached._owner = this;
    attached.Settle();
    return attached;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    _parent->ChildrenChanged.Raise();
    return self;
}

void Object::Collect(std::vector<Component*>& components, Reach reach) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (const auto& child : _children) {
        if (reach == Reach::All || child->_isActive) {
            child->Collect(components, reach);
        }
    }
}

bool Object::ShouldBeActive() const {
    return _isActive && _isInPlay && (_parent == nullptr || _parent->_isActiveInHierarchy);
}

// The flag flips before the children are asked, as they read it from their parent. A branch whose
// own state does not change, such as one switched off, is left alone.
void Object::SpreadActivity() {
    if (_isActiveInHierarchy != ShouldBeActive()) {
        _isActiveInHierarchy = !_isActiveInHierarchy;
        for (const auto& child : _children) {
            child->SpreadActivity();
        }
    }
}

void Object::SettleActivity() {
    if (_isActiveInHierarchy == ShouldBeActive()) {
        return;
    }
    SpreadActivity();
    // A copy, because hooks may add, move and switch objects. None is deleted before the end of the frame.
    std::vector<Component*> components;
    // Children that are switched off are skipped, as their components were not active before and
    // are not now.
    Collect(components, Reach::ActiveChildren);
    for (Component* component : components) {
        component->CreateIfActive();
    }
    // Settle looks at the state afresh, so a component that an earlier hook has switched off is
    // not enabled by this pass.
    for (Component* component : components) {
        component->Settle();
    }
}

void Object::End() {
    // Out of play, the object counts as inactive, so this disables all that is still enabled below
    // it. OnDestroy then reaches inactive objects too, and subscriptions are silenced only after
    // the last of those hooks.
    _isInPlay = false;
    SettleActivity();
    std::vector<Component*> components;
    Collect(components, Reach::All);
    for (Component* component : components) {
        component->End();
    }
    for (Component* component : components) {
        component->Detach();
    }
}

void Object::MarkChildrenMoved() {
    for (const auto& child : _children) {
        child->MarkMoved();
    }
}

} // namespace Engine
