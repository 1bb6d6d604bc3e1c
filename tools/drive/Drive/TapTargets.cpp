#include "Drive/TapTargets.h"

#include "Engine/Core/Error.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Interface/EventSystem.h"

namespace Drive {

using Engine::EventSystem;

namespace {

Engine::Vector2 AimAtInterface(const Engine::Object& target, const Engine::RectTransform& rect) {
    if (const auto* control = target.Find<Engine::Control>(); control != nullptr && !control->IsInteractable()) {
        throw Engine::Error("{} is greyed out", target.Path());
    }
    EventSystem::ScrollIntoView(target);
    if (const auto point = EventSystem::TouchPoint(target)) {
        return *point;
    }
    const Engine::Object* other = EventSystem::HitTest(rect.OnScreen().Area.Center());
    throw Engine::Error("A touch does not reach {}; {} would get it", target.Path(),
                        other != nullptr ? other->Path() : "nothing in the interface");
}

} // namespace

std::vector<Engine::Object*> ReachableTargets() {
    return EventSystem::Reachable();
}

Engine::Vector2 AimAt(const Engine::Object& target) {
    if (!target.IsActiveInHierarchy()) {
        throw Engine::Error("{} is not shown", target.Path());
    }
    if (const auto* rect = target.Find<Engine::RectTransform>()) {
        return AimAtInterface(target, *rect);
    }
    throw Engine::Error("{} is nothing that can be tapped", target.Path());
}

} // namespace Drive
