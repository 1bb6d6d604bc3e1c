/*
 * Connects timers to their views through Started, Stopped and Tick. The two displays listen only
 * while enabled, so the progress one reads the timer's state afresh each time it is enabled,
 * whereas the time one waits for the next Tick.
 */
#include "Zelt/Time/Timer/TimerViews.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Object.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Progress/ProgressBars.h"

namespace Zelt::Time::Timer {

Engine::Subscription FollowRunning(const ITimer& timer, std::function<void(bool)> show) {
    // Holds the timer by reference, so the timer must outlive the subscription.
    const auto refresh = [&timer, show = std::move(show)] { show(timer.IsActive()); };
    refresh();
    Engine::Subscription following = timer.Started.Subscribe(refresh);
    following += timer.Stopped.Subscribe(refresh);
    return following;
}

const ITimer& UI::TimerDisplay::Timer() const {
    if (_timer == nullptr) {
        throw Engine::Error("\"{}\" is shown before it has been given a timer", Owner().Path());
    }
    return *_timer;
}

void TimerTimeDisplay::OnEnable() {
    // The timer is looked up at each enabling: Init must come before the first, and a later Init
    // takes effect at the next.
    ListenWhileEnabled(_setup.TimerDisplay.Timer().Tick, [this](double secondsLeft) {
        _setup.TimerRenderer.SetValue(TimeConvertor::ToString(secondsLeft, _setup.TimeFormatType));
    });
}

void ProgressTimerDisplay::OnCreate() {
    _timer = &_setup.Temporary.Timer();
}

void ProgressTimerDisplay::OnEnable() {
    // The timer may have started or stopped while nobody listened.
    Refresh();
    ListenWhileEnabled(_timer->Tick, [this] { ShowProgress(); });
    ListenWhileEnabled(_timer->Started, [this] { Refresh(); });
    ListenWhileEnabled(_timer->Stopped, [this] { Refresh(); });
}

void ProgressTimerDisplay::Refresh() const {
    // An idle timer leaves the bar's last value in place, which shows if the bar stays.
    if (_timer->IsActive()) {
        ShowProgress();
    }
    _setup.ProgressBar.Owner().SetActive(_setup.IsActiveWait || _timer->IsActive());
}

void ProgressTimerDisplay::ShowProgress() const {
    _setup.ProgressBar.SetValue(static_cast<float>(_timer->GetProgress()));
}

} // namespace Zelt::Time::Timer
