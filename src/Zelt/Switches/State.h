#pragma once

#include "Engine/Scene/Component.h"

namespace Zelt::Switches::Common {

/// A flag that announces only a change.
class IState {
public:
    virtual ~IState() = default;
    virtual bool IsOn() const = 0;

    Engine::Event<bool> Changed;
};

class ISwitch : public virtual IState {
public:
    virtual void SetState(bool isOn) = 0;
};

/// A flag in a scene. It is on until its source says otherwise.
class State : public Engine::Component, public virtual IState {
public:
    bool IsOn() const final { return _isOn; }

protected:
    void SetOn(bool isOn) {
        if (std::exchange(_isOn, isOn) != isOn) {
            Changed.Raise(isOn);
        }
    }

    /// Brings the flag up to date, and returns what keeps it so. That is held while the state is enabled.
    virtual Engine::Subscription Follow() { return {}; }
    /// To be called when a source has been replaced.
    void FollowAnew() {
        if (IsActiveAndEnabled()) {
            _following = Follow();
        }
        // Also when a listener of the flag has just disabled it.
        if (!IsActiveAndEnabled()) {
            _following.Reset();
        }
    }

    void OnEnable() override { FollowAnew(); }
    void OnDisable() override { _following.Reset(); }

private:
    Engine::Subscription _following;
    bool _isOn = true;
};

/// A state that is set from outside.
class Switch : public State, public ISwitch {
public:
    void SetState(bool isOn) override { SetOn(isOn); }
};

} // namespace Zelt::Switches::Common
