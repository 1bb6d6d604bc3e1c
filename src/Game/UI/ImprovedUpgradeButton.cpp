/*
 * Keeps a button's price and state in step with one upgrade, one currency and one condition. Init
 * has to come before Set, because following an upgrade uses the currency and the condition.
 * Whatever changes ends in CheckAvailable, while a click checks everything again for itself.
 */
#include "Game/UI/ImprovedUpgradeButton.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Game/Improved/ImprovedState.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI {

void ImprovedUpgradeButton::Init(Zelt::Common::Currency::ICurrency<double>& currency,
                                 const Zelt::Common::ICondition& condition) {
    _currency = &currency;
    _condition = &condition;
    ListenForLife(Button().Clicked, [this] { Upgrade(); });
}

void ImprovedUpgradeButton::Set(Improved::ImprovedStateUpgrade& upgrade) {
    _upgrade = &upgrade;
    FollowAnew();
}

void ImprovedUpgradeButton::Upgrade() {
    // The order matters: TrySpend takes the money, so it may only run once all else allows the
    // upgrade.
    if (IsAllowed() && _currency->TrySpend(_upgrade->UpgradePrice.Value())) {
        _upgrade->Upgrade();
    }
}

Engine::Subscription ImprovedUpgradeButton::Follow() {
    if (_upgrade == nullptr) {
        return {};
    }
    RenderPrice();
    const auto check = [this] { CheckAvailable(); };
    // RenderPrice also checks availability, as a new price can change what the balance covers.
    auto following = _upgrade->UpgradePrice.ValueChanged.Subscribe([this] { RenderPrice(); });
    following += _upgrade->UpgradeTimer.Stopped.Subscribe(check);
    following += _currency->ValueChanged.Subscribe(check);
    following += _condition->CorrectChanged.Subscribe(check);
    return following;
}

bool ImprovedUpgradeButton::IsAllowed() const {
    // The null check comes first because the later terms read through the pointer.
    return _upgrade != nullptr && _condition->IsCorrect() && !_upgrade->Level.IsMax() &&
           !_upgrade->UpgradeTimer.IsActive();
}

void ImprovedUpgradeButton::RenderPrice() {
    _priceDisplay.SetText(Zelt::ScientificNotation::ToScnString(_upgrade->UpgradePrice.Value(), 0));
    CheckAvailable();
}

void ImprovedUpgradeButton::CheckAvailable() {
    // CheckSpend only asks, where Upgrade really spends.
    SetState(IsAllowed() && _currency->CheckSpend(_upgrade->UpgradePrice.Value()));
}

} // namespace Game::UI
