#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Lifetime.h"

#include <utility>

namespace Engine {

class Object;
class Tween;
template <class T>
class Task;

/// A piece of behaviour on a scene object. Its life:
///
///  1. The constructor only stores what it is given; Owner() is not known yet.
///  2. OnCreate, once, when the object is first active. Of objects that become active together, all are created,
///     in tree order, before any is enabled.
///  3. OnEnable and OnDisable in turns, as the component starts and stops being enabled on an active object.
///  4. At the end of the frame in which the object was destroyed: OnDisable if it was enabled, OnDestroy if it was
///     created, and the destructor. Its routines, tweens and subscriptions end with it.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }

    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _isAwake; }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    template <class Handler, class... Args>
    void ListenForLife(const Event<Args...>& event, Handler handler) {
        _forLife += event.Subscribe(std::move(handler));
    }

    /// Hears only the next raise, as of a start-up event. The handler takes no arguments.
    template <class Handler, class... Args>
    void ListenOnce(const Event<Args...>& event, Handler handler) {
        ListenForLife(event, [handler, isHeard = false]() mutable {
            if (!std::exchange(isHeard, true)) {
                handler();
            }
        });
    }

    /// Listens until the component is next disabled. Call it in OnEnable.
    template <class Handler, class... Args>
    void ListenWhileEnabled(const Event<Args...>& event, Handler handler) {
        _whileEnabled += event.Subscribe(std::move(handler));
    }

    /// Calls the handler with the frame time in seconds until the component is next disabled. Call it in OnEnable.
    template <class Handler>
    void EveryFrame(Handler handler) {
        ListenWhileEnabled(FrameSteps::Current().Update, [this, handler](float seconds) mutable {
            if (_isAwake) {
                handler(seconds);
            }
        });
    }

    /// Runs the routine up to its first wait. See StartRoutine.
    JobHandle Start(Task<void> routine);
    /// See TweenPlayer::Play.
    JobHandle Play(Tween tween);

private:
    friend Object;

    void CreateIfActive();
    /// Runs whichever hooks bring the component in line with its flag and its object.
    void Settle();
    void End();
    void Detach();

    Object* _owner = nullptr;
    Subscription _forLife;
    Subscription _whileEnabled;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isAwake = false;
};

} // namespace Engine
