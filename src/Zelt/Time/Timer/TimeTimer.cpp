/*
 * Counts down against the wall clock rather than by adding up frames. Both Add overloads set the
 * end through RunUntil, which raises Started for an idle timer only and then refreshes. From there
 * each Tick of the ticker leads to Refresh, which either stops the timer or raises its own Tick
 * with the seconds left.
 */
#include "Zelt/Time/Timer/TimeTimer.h"

#include "Zelt/Time/Timer/TimerTicker.h"

#include <algorithm>

namespace Zelt::Time::Timer {

void TimeTimer::Add(double seconds) {
    _longest = _isActive ? _longest + seconds : seconds;
    RunUntil(Engine::AddSeconds(_isActive ? _endTime : Engine::Now(), seconds));
}

void TimeTimer::Add(const Data::TimerData& data, double longestSeconds) {
    const Engine::Instant now = Engine::Now();
    const auto end = Engine::FromFileTime(data.EndDate);
    if (!data.IsActive || !end || now >= *end || longestSeconds <= 0) {
        return;
    }
    const double left = Engine::SecondsBetween(now, *end);
    if (_isActive) {
        _longest += longestSeconds;
        RunUntil(Engine::AddSeconds(_endTime, std::min(left, longestSeconds)));
    } else {
        _longest = longestSeconds;
        // The saved end to the tick, unless it lies beyond the longest.
        RunUntil(left <= longestSeconds ? *end : Engine::AddSeconds(now, longestSeconds));
    }
}

void TimeTimer::Stop() {
    _isActive = false;
    _leftTime = 0;
    _ticking.Silence();
    Stopped.Raise();
}

void TimeTimer::Reduce(double seconds) {
    if (_isActive) {
        // Takes the seconds off the end and the longest alike. If the end has then passed, the
        // refresh in RunUntil stops the timer at once.
        Add(-seconds);
    }
}

Data::TimerData TimeTimer::GetData() const {
    return {.IsActive = _isActive, .EndDate = Engine::ToFileTime(_isActive ? _endTime : Engine::Now())};
}

void TimeTimer::RunUntil(Engine::Instant end) {
    _endTime = end;
    if (!std::exchange(_isActive, true)) {
        _ticking = TimerTicker::Instance().Tick.Subscribe([this] { Refresh(); });
        Started.Raise();
    }
    Refresh();
}

void TimeTimer::Refresh() {
    // A handler of Started may already have stopped the timer.
    if (!_isActive) {
        return;
    }
    const Engine::Instant now = Engine::Now();
    if (now >= _endTime) {
        Stop();
        return;
    }
    _leftTime = Engine::SecondsBetween(now, _endTime);
    if (_leftTime > _longest) {
        // With a longest of 60 and 50 left, a clock set back by 30 would leave 80, so the end
        // moves to 60 from now.
        _endTime = Engine::AddSeconds(now, _longest);
        _leftTime = Engine::SecondsBetween(now, _endTime);
    }
    Tick.Raise(_leftTime);
}

} // namespace Zelt::Time::Timer
