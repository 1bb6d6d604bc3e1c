/*
 * Takes a second off the timer for each selection and then raises Accelerated, while the
 * anti-clicking kind first drops a selection that follows the last accepted one too closely.
 */
#include "Zelt/Time/Timer/TimerAcceleration.h"

#include "Engine/Timing/Clock.h"

namespace Zelt::Time::Timer {

namespace {

constexpr double SecondsPerTap = 1;
constexpr double ShortestTapInterval = 0.1;

} // namespace

void TimerAcceleration::OnCreate() {
    ListenForLife(_selectable.Selected, [this] { OnSelected(); });
}

void TimerAcceleration::OnSelected() {
    _temporary.Timer().Reduce(SecondsPerTap);
    Accelerated.Raise();
}

void AntiClickingTimerAcceleration::OnCreate() {
    TimerAcceleration::OnCreate();
    _acceptedAt = Engine::Clock::Current().Seconds();
}

void AntiClickingTimerAcceleration::OnSelected() {
    const double now = Engine::Clock::Current().Seconds();
    if (now - _acceptedAt >= ShortestTapInterval) {
        // A dropped tap does not restart the wait: of taps 0.06 seconds apart, every second one
        // counts.
        _acceptedAt = now;
        TimerAcceleration::OnSelected();
    }
}

} // namespace Zelt::Time::Timer
