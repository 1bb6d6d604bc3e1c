#pragma once

#include "Engine/Scene/Component.h"

namespace Game::UI {

/// Runs the handler now, and again whenever the event is raised.
template <class Handler, class... Args>
[[nodiscard]] Engine::Subscription NowAndOn(const Engine::Event<Args...>& event, Handler handler) {
    handler();
    return event.Subscribe(std::move(handler));
}

/// A component that is handed some of the game's state, and keeps showing it for as long as it is enabled.
template <class Base = Engine::Component>
class Following : public Base {
protected:
    using Base::Base;

    /// Shows the state, and returns what keeps that up to date. Never called before the first FollowAnew.
    virtual Engine::Subscription Follow() = 0;

    /// To be called when the state has been handed over, or replaced.
    void FollowAnew() {
        _hasState = true;
        if (this->IsActiveAndEnabled()) {
            _following = Follow();
        }
    }

    void OnDisable() override { _following.Reset(); }

private:
    void OnEnable() final {
        if (_hasState) {
            _following = Follow();
        }
    }

    Engine::Subscription _following;
    bool _hasState = false;
};

} // namespace Game::UI
