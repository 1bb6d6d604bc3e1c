/*
 * Turns clicks into purchases and keeps the buttons' state up to date. The buttons that spend
 * leave the decision to TrySpend at the moment of the click and raise Purchased only after it
 * succeeds. Where there is something to follow, Follow refreshes the state before it subscribes,
 * so a change that came earlier is not missed. Currencies and conditions are held by pointer and
 * must outlive their use here.
 */
#include "Zelt/Common/Purchased/BuyButtons.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Engine/Scene/Object.h"
#include "Zelt/Common/Conditions/Conditions.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Zelt::Common::Purchased {

using ScientificNotation::ToScnString;

DoubleBuyButton& DoubleBuyButton::SetCurrency(Currency::ICurrency<double>& currency) {
    _currency = &currency;
    FollowAnew();
    return *this;
}

void DoubleBuyButton::SetPrice(double price) {
    _price = price;
    _setup.PriceTmp.SetText(ToScnString(price, 0));
    SetPurchasePossible();
}

void DoubleBuyButton::SetPurchasePossible() {
    // SetPrice and AddCondition can come before SetCurrency, and then the flag stays as it is.
    if (_currency != nullptr) {
        SetOn(_currency->CheckSpend(_price) && IsAllowed());
    }
}

void DoubleBuyButton::OnClick() {
    if (_currency != nullptr && _currency->TrySpend(_price)) {
        Purchased.Raise();
    }
}

void DoubleBuyButton::OnCreate() {
    ListenForLife(_setup.Button.Clicked, [this] { OnClick(); });
}

Engine::Subscription DoubleBuyButton::Follow() {
    if (_currency == nullptr) {
        return {};
    }
    SetPurchasePossible();
    return _currency->ValueChanged.Subscribe([this] { SetPurchasePossible(); });
}

IntBuyButton& IntBuyButton::SetCurrency(Currency::ICurrency<int>& currency) {
    _currency = &currency;
    FollowAnew();
    return *this;
}

void IntBuyButton::SetPrice(int price) {
    _price = price;
    Refresh();
}

void IntBuyButton::OnCreate() {
    ListenForLife(_setup.Button.Clicked, [this] {
        if (_currency != nullptr && _currency->TrySpend(_price)) {
            Purchased.Raise();
        }
    });
}

Engine::Subscription IntBuyButton::Follow() {
    if (_currency == nullptr) {
        return {};
    }
    Refresh();
    return _currency->ValueChanged.Subscribe([this] { Refresh(); });
}

void IntBuyButton::Refresh() {
    // The text is rebuilt on each balance change because it may hold the balance; without a
    // currency it is the price alone, and the state is left as it was.
    std::string text = std::to_string(_price);
    if (_currency != nullptr) {
        SetState(_setup.IsAlwaysActive || _currency->Value() >= _price);
        if (_setup.IsRenderTotalCurrency) {
            text += " (" + ToScnString(_currency->Value()) + ")";
        }
    }
    _setup.PriceTmp.SetText(text);
}

void ConditionPurchaseButton::AddCondition(const ICondition& condition) {
    _conditions.push_back(&condition);
    SetOn(Conditions::AreAllCorrect(_conditions));
    // Follow subscribes to the conditions listed when it runs, so the longer list has to be
    // followed again.
    FollowAnew();
}

void ConditionPurchaseButton::OnCreate() {
    ListenForLife(_button.Clicked, [this] {
        // No spending takes place here that could refuse the click, so the flag has to.
        if (IsOn()) {
            Purchased.Raise();
        }
    });
}

Engine::Subscription ConditionPurchaseButton::Follow() {
    const auto check = [this] { SetOn(Conditions::AreAllCorrect(_conditions)); };
    check();
    Engine::Subscription following;
    for (const ICondition* condition : _conditions) {
        following += condition->CorrectChanged.Subscribe(check);
    }
    return following;
}

void FreePurchaseButton::OnCreate() {
    ListenForLife(_freeButton.Clicked, [this] { Purchased.Raise(); });
}

void Condition::ConditionDoubleBuyButton::AddCondition(const ICondition& condition) {
    ListenForLife(condition.CorrectChanged, [this] {
        // Changes while the object is inactive are passed over here; Follow tests the conditions
        // again through SetPurchasePossible and IsAllowed.
        if (Owner().IsActiveInHierarchy()) {
            SetPurchasePossible();
        }
    });
    _conditions.push_back(&condition);
    SetPurchasePossible();
}

bool Condition::ConditionDoubleBuyButton::IsAllowed() const {
    return Conditions::AreAllCorrect(_conditions);
}

} // namespace Zelt::Common::Purchased
