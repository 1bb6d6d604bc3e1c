#pragma once

#include "Zelt/Time/Timer/ITimer.h"
#include "Zelt/Time/Timer/TimerData.h"

namespace Zelt::Time::Timer {

/// Counts a duration down by frame time, so it stands still while the game is paused or closed.
class ProgressTimer final : public ITimer {
public:
    void Start(double targetSeconds) { Start(targetSeconds, targetSeconds); }
    /// Starts part-way, with at most the target left; a running timer starts over. With nothing left, an idle timer
    /// raises Completed alone.
    void Start(double targetSeconds, double leftSeconds);

    bool IsActive() const override { return _isActive; }
    double LeftTime() const override { return _leftTime; }
    double TargetTime() const { return _targetTime; }
    /// Falls from 1 to 0; 1 when there is no target.
    double GetProgress() const override { return _targetTime != 0 ? _leftTime / _targetTime : 1; }
    /// Does nothing when inactive.
    void Stop() override;
    void Reduce(double seconds) override;

    Data::ProgressTimerData GetData() const { return {.IsActive = _isActive, .LeftTime = _leftTime}; }

    /// The run has reached its end. Raised after Stopped.
    Engine::Event<> Completed;

private:
    void Count(float seconds);
    void Complete();

    bool _isActive = false;
    double _targetTime = 0;
    double _leftTime = 0;
    Engine::Subscription _ticking;
};

} // namespace Zelt::Time::Timer
