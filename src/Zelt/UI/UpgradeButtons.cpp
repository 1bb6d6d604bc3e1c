/*
 * Ties a button to a currency, an upgradable and the increment that prices it. Each setter stores
 * its source and calls FollowAnew, and Follow subscribes to nothing until HasSources holds, so the
 * setters can come in any order. After that, changes in the sources refresh the price and the
 * button's state, and a click upgrades only if the spending succeeds.
 */
#include "Zelt/UI/UpgradeButtons.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Zelt/Localization/Format.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include <algorithm>

namespace Zelt::UI::Buttons {

using Common::Currency::ICurrency;
using Common::Increments::IIncrement;
using Common::Upgrade::IUpgradable;
using ScientificNotation::ToScnString;

DoubleUpgradeButton& DoubleUpgradeButton::SetCurrency(ICurrency<double>& currency) {
    _currency = &currency;
    FollowAnew();
    return *this;
}

DoubleUpgradeButton& DoubleUpgradeButton::SetUpgradable(IUpgradable& upgradable) {
    _upgradable = &upgradable;
    FollowAnew();
    return *this;
}

DoubleUpgradeButton& DoubleUpgradeButton::SetIncrement(const IIncrement<double>& increment) {
    _increment = &increment;
    FollowAnew();
    return *this;
}

void DoubleUpgradeButton::OnCreate() {
    ListenForLife(Button().Clicked, [this] {
        // The order matters: TrySpend takes the money, so it comes last, once nothing else can
        // refuse the upgrade. It spends the stored price, the same one that Check compares.
        if (HasSources() && !_upgradable->IsMax() && _currency->TrySpend(_price)) {
            _upgradable->Upgrade(1);
        }
    });
}

Engine::Subscription DoubleUpgradeButton::Follow() {
    if (!HasSources()) {
        return {};
    }
    // Comes before the subscriptions, so that no Check compares the currency with a price left
    // from an earlier increment.
    RefreshPrice();
    auto following = _currency->ValueChanged.Subscribe([this] { Check(); });
    following += _increment->ValueChanged.Subscribe([this] { RefreshPrice(); });
    // An upgrade may reach the maximum while the price stays the same, so the state is checked
    // here too.
    following += _upgradable->ValueChanged.Subscribe([this] { Check(); });
    return following;
}

void DoubleUpgradeButton::RefreshPrice() {
    _price = _increment->GetSumValueForNextCount(1);
    Check();
    _priceDisplay.SetValue(ToScnString(_price, 0));
}

void DoubleUpgradeButton::Check() {
    // Exactly the price is enough: 50 in hand turns on a button that costs 50.
    SetState(!_upgradable->IsMax() && _currency->Value() >= _price);
}

IntUpgradeButton& IntUpgradeButton::SetCurrency(ICurrency<int>& currency) {
    _currency = &currency;
    FollowAnew();
    return *this;
}

IntUpgradeButton& IntUpgradeButton::Set(IUpgradable& upgradable, const IIncrement<int>& price) {
    _upgradable = &upgradable;
    _price = &price;
    FollowAnew();
    return *this;
}

void IntUpgradeButton::OnCreate() {
    ListenForLife(Button().Clicked, [this] {
        if (!HasSources()) {
            return;
        }
        // One step a click at most, even when the currency would pay for five: the smaller of 5
        // and 1 is 1.
        const int count = std::min(_price->GetCountIterationForValue(_currency->Value()), 1);
        if (_currency->TrySpend(_price->GetSumValueForNextCount(count))) {
            _upgradable->Upgrade(count);
        }
    });
}

Engine::Subscription IntUpgradeButton::Follow() {
    if (!HasSources()) {
        return {};
    }
    Render();
    // The text is given the balance as well as the price, so a change in either renders it anew.
    auto following = _currency->ValueChanged.Subscribe([this] { Render(); });
    following += _price->ValueChanged.Subscribe([this] { Render(); });
    return following;
}

void IntUpgradeButton::Render() {
    _priceDisplay.SetText(
        Localization::Format(_stringFormat, {ToScnString(_price->Value()), ToScnString(_currency->Value())}));
    SetState(Switches::States::CanUpgrade(*_currency, *_upgradable, *_price));
}

} // namespace Zelt::UI::Buttons
