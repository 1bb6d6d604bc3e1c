/*
 * Turns touches and wheel steps into camera moves, frame by frame. Dragging, pinching, gliding and
 * the wheel all end in Carry, which pins a spot of ground to a pixel and then enforces the zoom
 * range and the bounds. Only touches that began while enabled, on a pixel that is not taken, are
 * followed.
 */
#include "Engine/World/TouchCamera.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float SizePerWheelStep = 0.87F;
// How long each takes to get about two thirds of the way.
constexpr float WheelSeconds = 0.07F;
constexpr float GlideSeconds = 0.25F;
constexpr float FingerSpeedSeconds = 0.04F;
/// In pixels a second.
constexpr float SlowestGlide = 8;

// The same total time gives the same result however it is cut into frames. After one time constant
// the share is about 0.63.
float ShareAfter(float seconds, float timeConstant) {
    return 1 - std::exp(-seconds / timeConstant);
}

} // namespace

// The present size stays until the next Carry that has something to do. The minimum must not
// exceed the maximum, as std::clamp requires.
void TouchCamera::SetZoomRange(float min, float max) {
    _minZoom = min;
    _maxZoom = max;
}

void TouchCamera::OnEnable() {
    _held.clear();
    _glide = {0, 0};
    _wheelSteps = 0;
    EveryFrame([this](float seconds) { Update(seconds); });
}

void TouchCamera::Update(float seconds) {
    const Input& input = Input::Current();
    // Tested before this frame's touches are read: the frame in which the last finger lifts still
    // drags, and the glide starts on the next.
    if (_held.empty()) {
        Glide(seconds);
    }
    FollowTouches(seconds);
    if (input.WheelSteps() != 0 && !_setup.IsTaken(input.WheelPosition())) {
        _wheelSteps += input.WheelSteps();
        _wheelPosition = input.WheelPosition();
    }
    if (_wheelSteps != 0) {
        // The last hundredth of a step is taken whole, so that the remainder reaches exactly 0 and
        // the zoom ends.
        const float steps =
            std::abs(_wheelSteps) < 0.01F ? _wheelSteps : _wheelSteps * ShareAfter(seconds, WheelSeconds);
        _wheelSteps -= steps;
        Carry(_wheelPosition, _wheelPosition, std::pow(SizePerWheelStep, steps));
    }
}

void TouchCamera::FollowTouches(float seconds) {
    const Touch* first = nullptr;
    const Touch* second = nullptr;
    for (const Touch& touch : Input::Current().Touches()) {
        if (touch.Phase == TouchPhase::Began && !_setup.IsTaken(touch.Position)) {
            _held.push_back(touch.Id);
            _glide = {0, 0};
        }
        if (second == nullptr && std::ranges::count(_held, touch.Id) > 0) {
            (first == nullptr ? first : second) = &touch;
        }
        // Erased only after it was picked above, so the final movement of a touch still counts.
        if (touch.IsOver()) {
            std::erase(_held, touch.Id);
        }
    }
    if (second != nullptr) {
        const Vector2 span = second->Position - first->Position;
        const Vector2 middle = first->Position + span / 2.0F;
        // The span one frame ago. Growing from 100 to 200 pixels gives a factor of 0.5, which
        // halves the camera's size; the lower limit of 1 pixel avoids dividing by zero.
        const float lengthBefore = glm::length(span - second->Delta + first->Delta);
        Carry(middle - (first->Delta + second->Delta) / 2.0F, middle,
              std::max(lengthBefore, 1.0F) / std::max(glm::length(span), 1.0F));
    } else if (first != nullptr && seconds > 0) {
        Carry(first->Position - first->Delta, first->Position, 1);
        // Smoothed, so that one jerky frame does not decide the speed of the glide.
        _glide = glm::mix(_glide, first->Delta / seconds, ShareAfter(seconds, FingerSpeedSeconds));
    }
}

void TouchCamera::Glide(float seconds) {
    if (glm::length(_glide) >= SlowestGlide) {
        Carry({0, 0}, _glide * seconds, 1);
        _glide *= 1 - ShareAfter(seconds, GlideSeconds);
    }
}

void TouchCamera::Carry(Vector2 from, Vector2 to, float sizeFactor) {
    Camera& camera = _setup.Camera;
    if (from == to && sizeFactor == 1) {
        return;
    }
    // Must be read before the size changes; the second look-up must come after it, so that the
    // shift also makes up for the zoom.
    const Vector3 held = camera.ScreenToGround(from);
    camera.SetSize(std::clamp(camera.Size() * sizeFactor, _minZoom, _maxZoom));
    Shift(held - camera.ScreenToGround(to));

    const Vector3 middle = camera.ScreenToGround(Screen::Current().Size() / 2.0F);
    // The bounds come last and win over the held spot. The ground's Z is the vector's y here.
    const Vector2 allowed = glm::clamp(Vector2{middle.x, middle.z}, _setup.Bounds.Min, _setup.Bounds.Max);
    Shift({allowed.x - middle.x, 0, allowed.y - middle.z});
}

void TouchCamera::Shift(Vector3 offset) {
    Object& object = _setup.Camera.Owner();
    object.SetPosition(object.Position() + Vector3{offset.x, 0, offset.z});
}

} // namespace Engine
