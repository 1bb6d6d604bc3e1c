#pragma once

#include "Engine/Core/Event.h"

namespace Zelt::Time::Timer {

class ITimer {
public:
    virtual ~ITimer() = default;

    virtual bool IsActive() const = 0;
    /// Seconds, as of the last tick; 0 when inactive.
    virtual double LeftTime() const = 0;
    /// The share that is still to go.
    virtual double GetProgress() const = 0;
    virtual void Stop() = 0;
    /// Shortens a running timer, which may end it.
    virtual void Reduce(double seconds) = 0;

    Engine::Event<> Started;
    /// The timer is inactive by then, so a handler may start it again.
    Engine::Event<> Stopped;
    /// Carries the seconds left.
    Engine::Event<double> Tick;
};

/// Runs a timer that a tap may shorten.
class ITemporary {
public:
    virtual ~ITemporary() = default;
    virtual ITimer& Timer() = 0;
};

} // namespace Zelt::Time::Timer
