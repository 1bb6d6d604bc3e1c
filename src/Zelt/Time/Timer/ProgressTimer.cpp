/*
 * Counts down by the ticker's ticks. Start sets the time and subscribes, and both ticks and Reduce
 * go through Count. Reaching zero leads to Complete, which stops the run before raising Completed,
 * whereas a plain Stop raises Stopped alone.
 */
#include "Zelt/Time/Timer/ProgressTimer.h"

#include "Zelt/Time/Timer/TimerTicker.h"

#include <algorithm>

namespace Zelt::Time::Timer {

void ProgressTimer::Start(double targetSeconds, double leftSeconds) {
    _targetTime = targetSeconds;
    // With nothing left the timer completes at once, without raising Started.
    if (leftSeconds <= 0) {
        Complete();
        return;
    }
    _leftTime = std::min(targetSeconds, leftSeconds);
    // Starting a running timer anew keeps its subscription; a second one would count each tick
    // twice.
    if (!std::exchange(_isActive, true)) {
        _ticking = TimerTicker::Instance().TimeTick.Subscribe([this](float seconds) { Count(seconds); });
    }
    Started.Raise();
}

void ProgressTimer::Stop() {
    if (std::exchange(_isActive, false)) {
        // Silenced, so that a tick under way neither ends this run again nor counts towards the next.
        _ticking.Silence();
        _leftTime = 0;
        Stopped.Raise();
    }
}

void ProgressTimer::Reduce(double seconds) {
    if (_isActive) {
        Count(static_cast<float>(seconds));
    }
}

void ProgressTimer::Count(float seconds) {
    _leftTime -= seconds;
    if (_leftTime <= 0) {
        Complete();
    } else {
        Tick.Raise(_leftTime);
    }
}

void ProgressTimer::Complete() {
    Stop();
    Completed.Raise();
}

} // namespace Zelt::Time::Timer
