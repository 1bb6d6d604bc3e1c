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
    void OnEnable() override;

    Setup _setup;
    double _reward = 0;
};

/// What the windows of the two bonuses that run for a while are made of.
struct TimedBonusSetup {
    Window::Setup Frame;
    /// Gets the bonus's length.
    ILocalized& BonusDisplay;
    UI::TimerDisplay& TimerDisplay;
    /// On while the bonus runs.
    ISwitch& TimerSwitch;
    const IAdsWatching& AdsWatching;
};

/// Offers instant service. Closing it without taking that declines the offer.
class ServiceTimeBonusWindow final : public Window, public Zelt::Initialization::IThreadInitiation {
public:
    using Setup = TimedBonusSetup;
    explicit ServiceTimeBonusWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

private:
    void OnEnable() override;
    void OnDisable() override { _following.Reset(); }

    Setup _setup;
    Engine::Subscription _following;
};

/// Offers double profit, and stays open so that the player can add to it.
class TemporaryMoneyBonusWindow final : public Window, public Zelt::Initialization::IThreadInitiation {
public:
    using Setup = TimedBonusSetup;
    explicit TemporaryMoneyBonusWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

private:
    void OnEnable() override;
    void OnDisable() override { _following.Reset(); }

    Setup _setup;
    Engine::Subscription _following;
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
