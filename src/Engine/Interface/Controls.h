#pragma once

#include "Engine/Interface/RectTransform.h"

namespace Engine {

/// Keeps touches from whatever lies behind its rectangle, the world included.
class TouchBlocker : public Element {
public:
    bool TakesTouches() const final { return true; }
};

/// Answers the touches that begin on its rectangle. One that is not interactable still blocks them.
class Control : public TouchBlocker {
public:
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    /// A touch that began on it is still over it.
    bool IsPressed() const { return _isPressed; }

    /// It was pressed or let go, or its interactable flag changed.
    Event<> LookChanged;

protected:
    void OnDisable() override;

    /// A control that follows the touch is not robbed of it by a scroll view.
    virtual bool FollowsTouch() const { return false; }
    /// Called in every frame of the touch, with its position in pixels.
    virtual void OnHeld(Vector2 /*position*/) {}
    virtual void OnClick() {}

private:
    friend class EventSystem;
    void SetPressed(bool isPressed);

    bool _isInteractable = true;
    bool _isPressed = false;
};

class Button final : public Control {
public:
    /// A touch began and ended on it.
    Event<> Clicked;

private:
    void OnClick() override { Clicked.Raise(); }
};

class ToggleGroup;

/// On or off; a click turns it over, unless it is the one that is on in a group.
class Toggle final : public Control {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    bool IsOn() const { return _isOn; }
    /// Turning it on first turns the rest of its group off.
    void SetOn(bool isOn);
    /// A toggle joins one group, once.
    void SetGroup(ToggleGroup& group);

    Event<bool> ValueChanged;

private:
    void OnClick() override { SetOn(!_isOn || _group); }

    Weak<ToggleGroup> _group;
    bool _isOn;
};

/// Toggles of which at most one is on.
class ToggleGroup final : public Component {
    friend Toggle;
    std::vector<Weak<Toggle>> _toggles;
};

/// A value that is picked along the width of its rectangle.
class Slider final : public Control {
public:
    struct Setup {
        float Min = 0;
        float Max = 1;
        bool IsWholeNumbers = false;
        /// Stretched from its parent's left edge to the value.
        RectTransform* Fill = nullptr;
        /// Anchored at the value along its parent's width.
        RectTransform* Handle = nullptr;
    };

    explicit Slider(Setup setup) : _setup(setup), _value(setup.Min) {}

    float Value() const { return _value; }
    /// Kept within the range.
    void SetValue(float value);

    Event<float> ValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    bool FollowsTouch() const override { return true; }
    void OnHeld(Vector2 position) override;
    void ShowValue() const;

    Setup _setup;
    float _value;
};

} // namespace Engine
