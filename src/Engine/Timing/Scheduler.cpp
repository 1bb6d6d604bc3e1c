#include "Engine/Timing/Scheduler.h"

#include "Engine/Core/Statics.h"
#include "Engine/Timing/Clock.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

/// Frame times are floats, so sixty sixtieths may fall just short of a second.
constexpr double Slack = 1e-6;

} // namespace

Scheduler& Scheduler::Current() {
    return Static<Scheduler>();
}

void Scheduler::WakeNextFrame(Waker waker) {
    _nextFrame.push_back(std::move(waker));
}

void Scheduler::WakeAfter(double seconds, Waker waker) {
    _sleepers.push_back({Clock::Current().Seconds() + seconds - Slack, _sleeps++, std::move(waker)});
    std::ranges::push_heap(_sleepers, WakesLater);
}

void Scheduler::WakeAtEndOfFrame(Waker waker) {
    _endOfFrame.push_back(std::move(waker));
}

void Scheduler::BeginFrame() {
    _due.insert(_due.end(), std::move_iterator(_nextFrame.begin()), std::move_iterator(_nextFrame.end()));
    _nextFrame.clear();
    const double now = Clock::Current().Seconds();
    while (!_sleepers.empty() && _sleepers.front().Until <= now) {
        std::ranges::pop_heap(_sleepers, WakesLater);
        _due.push_back(std::move(_sleepers.back().Wake));
        _sleepers.pop_back();
    }
}

void Scheduler::RunDue() {
    for (Waker& waker : _due) {
        // Moved out, so that none is woken twice if an exception cuts the loop short.
        const Waker wake = std::move(waker);
        wake();
    }
    _due.clear();
}

void Scheduler::RunEndOfFrame() {
    _due.swap(_endOfFrame);
    RunDue();
}

bool Scheduler::WakesLater(const Sleeper& a, const Sleeper& b) {
    return std::tie(a.Until, a.Order) > std::tie(b.Until, b.Order);
}

} // namespace Engine
