#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Time/TimeConvertor.h"
#include "Zelt/Time/Timer/ITimer.h"

#include <functional>

namespace Zelt::Localization::Localized {
class ILocalized;
}

namespace Zelt::Progress {
class ProgressBar;
}

namespace Zelt::Time::Timer {

/// Tells `show` whether the timer is running: at once, and whenever it starts or stops.
Engine::Subscription FollowRunning(const ITimer& timer, std::function<void(bool)> show);

namespace UI {

/// Points the views around it at a timer.
class TimerDisplay final : public Engine::Component {
public:
    void Init(const ITimer& timer) { _timer = &timer; }
    /// An Error before Init.
    const ITimer& Timer() const;

private:
    const ITimer* _timer = nullptr;
};

} // namespace UI

/// Shows the time left, from the next tick of a running timer on. The last text stays when the timer stops.
class TimerTimeDisplay final : public Engine::Component {
public:
    struct Setup {
        const UI::TimerDisplay& TimerDisplay;
        Localization::Localized::ILocalized& TimerRenderer;
        Time::TimeFormatType TimeFormatType = Time::TimeFormatType::TwoValuesWithText;
    };

    explicit TimerTimeDisplay(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override;

    Setup _setup;
};

/// Shows the share of a timer that is still to go. It switches the bar's object, so it belongs on another.
class ProgressTimerDisplay final : public Engine::Component {
public:
    struct Setup {
        Progress::ProgressBar& ProgressBar;
        ITemporary& Temporary;
        /// Whether the bar stays while the timer is idle.
        bool IsActiveWait = false;
    };

    explicit ProgressTimerDisplay(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh() const;
    void ShowProgress() const;

    Setup _setup;
    const ITimer* _timer = nullptr;
};

} // namespace Zelt::Time::Timer
