#pragma once

#include "Engine/Timing/Clock.h"
#include "Zelt/Time/Timer/ITimer.h"
#include "Zelt/Time/Timer/TimerData.h"

namespace Zelt::Time::Timer {

/// Counts down to an instant on the wall clock, so it runs on while the game is paused or closed.
class TimeTimer final : public ITimer {
public:
    TimeTimer() = default;
    explicit TimeTimer(const Data::TimerData& data) { Add(data); }

    /// Starts the timer, or extends it.
    void Add(double seconds);
    /// Resumes a saved timer. One that has ended meanwhile stays inactive and raises nothing: an owner who cares
    /// compares the record's IsActive with the timer's.
    void Add(const Data::TimerData& data);

    bool IsActive() const override { return _isActive; }
    double LeftTime() const override { return _leftTime; }
    Engine::Instant EndTime() const { return _endTime; }
    /// Always 0: the timer does not know its whole length.
    double GetProgress() const override { return 0; }
    /// Raises Stopped on every call.
    void Stop() override;
    void Reduce(double seconds) override;

    Data::TimerData GetData() const;

private:
    void RunUntil(Engine::Instant end);
    void Refresh();

    bool _isActive = false;
    Engine::Instant _endTime;
    double _leftTime = 0;
    Engine::Subscription _ticking;
};

} // namespace Zelt::Time::Timer
