/*
 * Keeps flags in step with their sources. States that override Follow check the source at once and
 * then return a subscription, which the base class holds while they are enabled. Their setters
 * call FollowAnew, so a new source counts immediately on an enabled state and otherwise from the
 * next enabling.
 */
#include "Zelt/Switches/States.h"

#include "Engine/Interface/Controls.h"
#include "Zelt/Time/Timer/TimerViews.h"

namespace Zelt::Switches {

using Zelt::Common::Currency::ICurrency;
using Zelt::Common::Increments::IIncrement;
using Zelt::Common::Upgrade::IUpgradable;

void ClickerSwitch::OnCreate() {
    ListenForLife(_button.Clicked, [this] { SetState(!IsOn()); });
}

namespace States {

void OpennessState::OnCreate() {
    SetOn(_openable.IsOpen());
    ListenForLife(_openable.OpenChanged, [this](bool isOpen) { SetOn(isOpen); });
}

// All three must hold: the balance covers at least one step of the price, the level is not at its
// maximum, and the currency agrees to the spending.
bool CanUpgrade(const ICurrency<int>& currency, const IUpgradable& upgradable, const IIncrement<int>& price) {
    return price.GetCountIterationForValue(currency.Value()) != 0 && !upgradable.IsMax() &&
           currency.CheckSpend(price.Value());
}

IntUpgradeState& IntUpgradeState::SetCurrency(const ICurrency<int>& currency) {
    _currency = &currency;
    FollowAnew();
    return *this;
}

IntUpgradeState& IntUpgradeState::SetUpgradable(const IUpgradable& upgradable, const IIncrement<int>& price) {
    _upgradable = &upgradable;
    _price = &price;
    FollowAnew();
    return *this;
}

Engine::Subscription IntUpgradeState::Follow() {
    // The price needs no test of its own, as it is set together with the upgradable. Until both
    // sources are there, the flag keeps its value, which starts as on.
    if (_currency == nullptr || _upgradable == nullptr) {
        return {};
    }
    const auto check = [this] { SetOn(CanUpgrade(*_currency, *_upgradable, *_price)); };
    // Checked before subscribing, because the events tell only of later changes.
    check();
    auto following = _currency->ValueChanged.Subscribe(check);
    following += _price->ValueChanged.Subscribe(check);
    return following;
}

void MaxUpgradeState::SetUpgradable(const IUpgradable& upgradable) {
    _upgradable = &upgradable;
    FollowAnew();
}

Engine::Subscription MaxUpgradeState::Follow() {
    if (_upgradable == nullptr) {
        return {};
    }
    const auto check = [this] { SetOn(_upgradable->IsMax()); };
    check();
    return _upgradable->ValueChanged.Subscribe(check);
}

// Follow dereferences this pointer, so it has to be set before the state is first enabled.
void TimerState::OnCreate() {
    _timer = &_timerDisplay.Timer();
}

Engine::Subscription TimerState::Follow() {
    return FollowRunning(*_timer, [this](bool isRunning) { SetOn(isRunning); });
}

} // namespace States

} // namespace Zelt::Switches
