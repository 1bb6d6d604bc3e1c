#pragma once

#include "Zelt/Ads/AdsButtons.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Time/Timer/TimerViews.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::Purchasing::UI {

using Zelt::Ads::UI::IAdsWatching;
using Zelt::Localization::Localized::ILocalized;
using Zelt::Switches::Common::ISwitch;
using Zelt::Time::Timer::UI::TimerDisplay;
using Zelt::UI::Windows::Window;

namespace Windows {

/// Offers some minutes of profit at once. Closing it without taking them declines the offer.
class MoneyBonusWindow final : public Window {
public:
    struct Setup {
        Window::Setup Frame;
        ILocalized& MoneyBonusDisplay;
        const IAdsWatching& AdsWatching;
    };
    explicit MoneyBonusWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    /// Draws the amount.
    void Open() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Setup _setup;
    double _reward = 0;
};

/// The window of a bonus that runs for a while. Its switch is on while the timer that Init has chosen runs.
class TimedBonusWindow : public Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        /// Gets the bonus's length.
        ILocalized& BonusDisplay;
        UI::TimerDisplay& TimerDisplay;
        ISwitch& TimerSwitch;
        const IAdsWatching& AdsWatching;
    };
    explicit TimedBonusWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

protected:
    void Describe(const Zelt::Time::Timer::ITimer& timer, std::string length) const;
    const Engine::Event<bool>& Watched() const { return _setup.AdsWatching.Watched; }
    void OnEnable() override;

private:
    void OnDisable() override { _following.Reset(); }

    Setup _setup;
    Engine::Subscription _following;
};

/// Offers instant service. Closing it without taking that declines the offer.
class ServiceTimeBonusWindow final : public TimedBonusWindow {
public:
    using TimedBonusWindow::TimedBonusWindow;
    void Init() override;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Offers double profit, and stays open so that the player can add to it.
class TemporaryMoneyBonusWindow final : public TimedBonusWindow {
public:
    using TimedBonusWindow::TimedBonusWindow;
    void Init() override;

private:
    void OnCreate() override;
};

} // namespace Windows

namespace Display {

/// Shows on the head-up display whether profit is doubled, and for how long.
class TemporaryMoneyBonusDisplay final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        ISwitch& ActiveSwitch;
        UI::TimerDisplay& TimerDisplay;
    };
    explicit TemporaryMoneyBonusDisplay(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    void OnEnable() override;
    void OnDisable() override { _following.Reset(); }

    Setup _setup;
    Engine::Subscription _following;
};

} // namespace Display

} // namespace Game::Purchasing::UI
