/*
 * While enabled, looks at the touches every frame and, when a lone finger lifts soon enough and
 * close enough to where it landed, casts a ray from that pixel and selects the first object hit
 * that has an ISelectable.
 */
#include "Game/Selectable/TapOnField.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/EventSystem.h"
#include "Engine/Scene/Object.h"
#include "Engine/World/Collider.h"
#include "Zelt/Common/Capabilities.h"

namespace Game::Selectable {

using Zelt::Common::ISelectable;

namespace {

constexpr float LongestTapPixels = 30;
constexpr std::chrono::milliseconds LongestTapTime{300};

} // namespace

Engine::Object* TapOnField::TargetAt(Engine::Vector2 pixel) const {
    for (const auto& hit : Engine::Collider::CastRay(_camera.ScreenToWorld(pixel), Engine::View::Direction())) {
        if (hit.Target->Owner().Find<ISelectable>() != nullptr) {
            return &hit.Target->Owner();
        }
    }
    return nullptr;
}

void TapOnField::OnEnable() {
    EveryFrame([this](float) { FollowTouch(); });
}

void TapOnField::FollowTouch() {
    const auto touches = Engine::Input::Current().Touches();
    if (touches.size() != 1 || Engine::EventSystem::Current().IsPointerOverInterface(touches[0].Id)) {
        // A second finger or the interface spoils the touch for good: only a touch that begins
        // sets the time again, so lifting the extra finger cannot bring the tap back.
        _timeDown.reset();
        return;
    }
    const Engine::Touch& touch = touches[0];
    if (touch.Phase == Engine::TouchPhase::Began) {
        _timeDown = Engine::Now();
    }
    // Only the two ends of the path count, so a finger that wanders off and returns within the
    // time still taps.
    const bool isTap = touch.Phase == Engine::TouchPhase::Ended && _timeDown &&
                       Engine::Now() - *_timeDown <= LongestTapTime &&
                       glm::distance(touch.StartPosition, touch.Position) <= LongestTapPixels;
    if (Engine::Object* target = isTap ? TargetAt(touch.Position) : nullptr) {
        target->Find<ISelectable>()->Select();
    }
}

} // namespace Game::Selectable
