/*
 * Finds where a finger must come down to reach an object, either in the interface or in the 3D
 * world. AimAt picks the way by component: a RectTransform is scrolled into view and asked for a
 * touch point, while a Collider is probed by WorldTouchPoint. ReachableTargets and DragTowards
 * rely on that same probe, so what is listed, what needs a drag and what can be aimed at agree for
 * the world. A caller repeats DragTowards until it gives nothing, and then calls AimAt.
 */
#include "Drive/TapTargets.h"

#include "Engine/Core/Error.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Interface/EventSystem.h"
#include "Engine/World/Collider.h"
#include "Engine/World/TouchCamera.h"
#include "Game/Selectable/TapOnField.h"

namespace Drive {

using Engine::Camera;
using Engine::Collider;
using Engine::EventSystem;

namespace {

Engine::Vector2 AimAtInterface(const Engine::Object& target, const Engine::RectTransform& rect) {
    if (const auto* control = target.Find<Engine::Control>(); control != nullptr && !control->IsInteractable()) {
        throw Engine::Error("{} is greyed out", target.Path());
    }
    // Has to come before the touch point is asked for, as scrolling moves the target.
    EventSystem::ScrollIntoView(target);
    if (const auto point = EventSystem::TouchPoint(target)) {
        return *point;
    }
    const Engine::Object* other = EventSystem::HitTest(rect.OnScreen().Area.Center());
    throw Engine::Error("A touch does not reach {}; {} would get it", target.Path(),
                        other != nullptr ? other->Path() : "nothing in the interface");
}

/// `share` runs from 0 to 1 along each side of the collider's box.
Engine::Vector2 PixelOf(const Collider& collider, Engine::Vector3 share) {
    const Engine::Box3& box = collider.Box();
    return Camera::Main()->WorldToScreen(collider.Owner().ToWorld(box.Min + box.Size() * share));
}

std::optional<Engine::Vector2> WorldTouchPoint(const Collider& collider) {
    const auto& field = *Camera::Main()->Owner().Find<Game::Selectable::TapOnField>();
    const Engine::Box2 screen{{0, 0}, Engine::Screen::Current().Size()};
    for (const float x : {0.5F, 0.2F, 0.8F}) {
        for (const float z : {0.5F, 0.2F, 0.8F}) {
            // Tries nine points at four fifths of the box's height, the middle one first, so that
            // a partly covered object can still be touched at its side.
            const Engine::Vector2 pixel = PixelOf(collider, {x, 0.8F, z});
            if (screen.Contains(pixel) && !EventSystem::IsOverInterface(pixel) &&
                field.TargetAt(pixel) == &collider.Owner()) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

Engine::Vector2 AimAtWorld(const Collider& collider) {
    if (const auto point = WorldTouchPoint(collider)) {
        return *point;
    }
    // The probe does not tell why it failed, so the interface is asked what lies over the box's
    // centre, just for the message.
    const Engine::Object* other = EventSystem::HitTest(PixelOf(collider, Engine::Vector3(0.5F)));
    throw Engine::Error("A touch does not reach {}; {}", collider.Owner().Path(),
                        other != nullptr ? other->Path() + " would get it"
                                         : "it is off the screen or behind something");
}

} // namespace

std::vector<Engine::Object*> ReachableTargets() {
    std::vector<Engine::Object*> targets = EventSystem::Reachable();
    for (const Collider* collider : Collider::All()) {
        if (WorldTouchPoint(*collider)) {
            targets.push_back(&collider->Owner());
        }
    }
    return targets;
}

std::optional<Engine::Vector2> DragTowards(const Engine::Object& target) {
    const auto* collider = target.Find<Collider>();
    if (collider == nullptr || !target.IsActiveInHierarchy() || WorldTouchPoint(*collider)) {
        return std::nullopt;
    }
    const Engine::Vector2 middle = Engine::Screen::Current().Size() / 2.0F;
    // The drag is centred on the screen's middle, and the clamp keeps both its ends on the screen.
    // On 1000 x 600 pixels, an object at (2000, 300) is 1500 too far right; that is cut to 500,
    // and the finger goes from (750, 300) to (250, 300).
    const Engine::Vector2 way = glm::clamp(middle - PixelOf(*collider, Engine::Vector3(0.5F)), -middle, middle);
    // A shorter one would count as a tap.
    constexpr float shortestDrag = 40;
    if (!Camera::Main()->Owner().Find<Engine::TouchCamera>()->IsEnabled()) {
        return std::nullopt;
    }
    // The finger has to come down on the world. Where a button lies on the way, a shorter drag, which starts nearer
    // the middle, may pass it by; a few of them go as far.
    for (const float share : {1.0F, 0.5F, 0.25F}) {
        const Engine::Vector2 part = way * share;
        // An object that is blocked though already within 40 pixels of the middle passes for no
        // share, so the caller's loop ends and AimAt reports the obstacle.
        if (glm::length(part) > shortestDrag && !EventSystem::IsOverInterface(middle - part / 2.0F)) {
            return part;
        }
    }
    return std::nullopt;
}

Engine::Vector2 AimAt(const Engine::Object& target) {
    if (!target.IsActiveInHierarchy()) {
        throw Engine::Error("{} is not shown", target.Path());
    }
    // Checked before the collider, so an object with both is treated as part of the interface.
    if (const auto* rect = target.Find<Engine::RectTransform>()) {
        return AimAtInterface(target, *rect);
    }
    if (const auto* collider = target.Find<Collider>()) {
        return AimAtWorld(*collider);
    }
    throw Engine::Error("{} is nothing that can be tapped", target.Path());
}

} // namespace Drive
