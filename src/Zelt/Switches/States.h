#pragma once

#include "Zelt/Common/Currency/Currency.h"
#include "Zelt/Common/Increments/Increments.h"
#include "Zelt/Switches/State.h"

namespace Engine {
class Button;
}

namespace Zelt::Time::Timer {
class ITimer;
namespace UI {
class TimerDisplay;
}
} // namespace Zelt::Time::Timer

namespace Zelt::Switches {

/// Turned over by each click.
class ClickerSwitch final : public Common::Switch {
public:
    struct Setup {
        Engine::Button& Button;
    };

    explicit ClickerSwitch(Setup setup) : _button(setup.Button) {}

private:
    void OnCreate() override;

    Engine::Button& _button;
};

namespace States {

/// A switch that belongs to a button.
class ButtonState : public Common::Switch {
public:
    struct Setup {
        Engine::Button& Button;
    };

    explicit ButtonState(Setup setup) : _button(setup.Button) {}

    Engine::Button& Button() const { return _button; }

private:
    Engine::Button& _button;
};

/// On while something is open.
class OpennessState final : public Common::State {
public:
    struct Setup {
        const Zelt::Common::IOpenable<>& Openable;
    };

    explicit OpennessState(Setup setup) : _openable(setup.Openable) {}

private:
    void OnCreate() override;

    const Zelt::Common::IOpenable<>& _openable;
};

/// Whether the balance buys one more level.
bool CanUpgrade(const Zelt::Common::Currency::ICurrency<int>& currency,
                const Zelt::Common::Upgrade::IUpgradable& upgradable,
                const Zelt::Common::Increments::IIncrement<int>& price);

/// On while one more level can be bought.
class IntUpgradeState final : public Common::State {
public:
    IntUpgradeState& SetCurrency(const Zelt::Common::Currency::ICurrency<int>& currency);
    IntUpgradeState& SetUpgradable(const Zelt::Common::Upgrade::IUpgradable& upgradable,
                                   const Zelt::Common::Increments::IIncrement<int>& price);

private:
    Engine::Subscription Follow() override;

    const Zelt::Common::Currency::ICurrency<int>* _currency = nullptr;
    const Zelt::Common::Upgrade::IUpgradable* _upgradable = nullptr;
    const Zelt::Common::Increments::IIncrement<int>* _price = nullptr;
};

/// On while a level is at its maximum.
class MaxUpgradeState final : public Common::State {
public:
    void SetUpgradable(const Zelt::Common::Upgrade::IUpgradable& upgradable);

private:
    Engine::Subscription Follow() override;

    const Zelt::Common::Upgrade::IUpgradable* _upgradable = nullptr;
};

/// On while a timer runs. The display must have its timer by the time this is first active.
class TimerState final : public Common::State {
public:
    struct Setup {
        const Time::Timer::UI::TimerDisplay& TimerDisplay;
    };

    explicit TimerState(Setup setup) : _timerDisplay(setup.TimerDisplay) {}

private:
    void OnCreate() override;
    Engine::Subscription Follow() override;

    const Time::Timer::UI::TimerDisplay& _timerDisplay;
    const Time::Timer::ITimer* _timer = nullptr;
};

} // namespace States

} // namespace Zelt::Switches
