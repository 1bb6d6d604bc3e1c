#pragma once

#include "Engine/Timing/Clock.h"
#include "Zelt/Time/Timer/ITimer.h"
#include "Zelt/Time/Timer/TimerData.h"

namespace Zelt::Time::Timer {

/// Counts down to an instant on the wall clock, so it runs on while the game is paused or closed. Setting the clock
/// forward ends it early, and setting it back prolongs it, but never beyond its whole length: the seconds that it has
/// been given since it started, or for a saved one the longest that its owner says it can run.
class TimeTimer final : public ITimer {
public:
    TimeTimer() = default;
    TimeTimer(const Data::TimerData& data, double longestSeconds) { Add(data, longestSeconds); }

    /// Starts the timer, or extends it.
    void Add(double seconds);
    /// Resumes a saved timer, with at most `longestSeconds` left: its length, for the saved end is wrong by as much
    /// as the clock was when it was saved. One that has ended meanwhile stays inactive and raises nothing: an owner
    /// who cares compares the record's IsActive with the timer's.
    void Add(const Data::TimerData& data, double longestSeconds);

    bool IsActive() const override { return _isActive; }
    double LeftTime() const override { return _leftTime; }
    Engine::Instant EndTime() const { return _endTime; }
    /// Always 0.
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
    /// The most that may be left: what a clock set back cannot prolong it beyond.
    double _longest = 0;
    Engine::Subscription _ticking;
};

} // namespace Zelt::Time::Timer
