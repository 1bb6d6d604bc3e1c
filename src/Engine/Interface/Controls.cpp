/*
 * Holds the state of buttons, toggles and sliders, and raises an event only when that state really
 * changes. The setters store the new value before they raise anything, so a handler that sets the
 * same value again ends there.
 */
#include "Engine/Interface/Controls.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Control::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) {
        LookChanged.Raise();
    }
}

void Control::OnDisable() {
    SetPressed(false);
    TouchBlocker::OnDisable();
}

void Control::SetPressed(bool isPressed) {
    if (std::exchange(_isPressed, isPressed) != isPressed) {
        LookChanged.Raise();
    }
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) {
        return;
    }
    // The others go off first, and their handlers run while this toggle already reads as on.
    // Passing false never enters this branch, so the calls do not cascade.
    if (isOn && _group) {
        // A copy, because a handler may add toggles.
        for (const Weak<Toggle>& other : std::vector(_group->_toggles)) {
            if (other && other.Get() != this) {
                other->SetOn(false);
            }
        }
    }
    ValueChanged.Raise(isOn);
}

void Toggle::SetGroup(ToggleGroup& group) {
    _group = &group;
    std::erase_if(group._toggles, [](const Weak<Toggle>& toggle) { return !toggle; });
    group._toggles.emplace_back(this);
}

void Slider::SetValue(float value) {
    // Rounding comes before clamping, so the result cannot leave the range: with a Max of 2.5, 2.7
    // becomes 3 and then 2.5. Min must not exceed Max.
    value = std::clamp(_setup.IsWholeNumbers ? std::round(value) : value, _setup.Min, _setup.Max);
    if (std::exchange(_value, value) != value) {
        ShowValue();
        ValueChanged.Raise(value);
    }
}

void Slider::OnHeld(Vector2 position) {
    const Box2 track = (_setup.Handle != nullptr ? *_setup.Handle->Parent() : Rect()).OnScreen().Area;
    if (track.Size().x > 0) {
        // On a track from 100 to 300 pixels with a range of 0 to 10, a touch at 175 gives 3.75.
        // One at 340 gives 12, which SetValue brings back to 10.
        SetValue(std::lerp(_setup.Min, _setup.Max, (position.x - track.Min.x) / track.Size().x));
    }
}

void Slider::ShowValue() const {
    // A range without width shows as 0 instead of dividing by zero.
    const float share = _setup.Max > _setup.Min ? (_value - _setup.Min) / (_setup.Max - _setup.Min) : 0;
    if (RectTransform* fill = _setup.Fill) {
        fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _setup.Handle) {
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    }
}

} // namespace Engine
