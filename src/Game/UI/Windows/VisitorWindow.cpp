/*
 * Shows one kind of visitor with its trust stars, loyalty level and bonus, and sells upgrades of
 * both. Opening a window for a kind stores a pointer to it and then follows its values, so one set
 * of controls serves one kind after another. The visitor window owns the two conditions for buying
 * a star and shares them with the star window's button, which therefore depends on the visitor
 * window to keep them on the right kind.
 */
#include "Game/UI/Windows/VisitorWindow.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Game/Core/World/GameCurrency.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include <fmt/core.h>

namespace Game::UI::Windows {

using Core::World::GameCurrency;
using Core::World::Visitors::Blueprints;
using Core::World::Visitors::VisitorState;

namespace {

// OutOf(3, 10) gives "3/10". The value is not capped, so 12 of 10 reads "12/10".
std::string OutOf(int value, int target) {
    return fmt::format("{0}/{1}", value, target);
}

// The callback keeps references to all three arguments, so they have to outlive the returned
// subscription.
Engine::Subscription FollowTrust(const Blueprints& trust, StarsSwitch& stars, Zelt::Switches::Common::ISwitch& isMax) {
    return NowAndOn(trust.Level.ValueChanged, [&trust, &stars, &isMax] {
        stars.SetCount(trust.Level.Value());
        isMax.SetState(trust.Level.IsMax());
    });
}

} // namespace

namespace TrustStar {

void TrustStarWindow::Init(const Core::World::Visitors::BlueprintsCondition& blueprints,
                           const Zelt::Common::Purchased::Condition::TargetIntValueCondition& emblems) const {
    // These are the same objects that the visitor window groups for its own switch, so the button
    // and that switch judge the same kind.
    _setup.PurchaseButton.AddCondition(blueprints);
    _setup.PurchaseButton.AddCondition(emblems);
}

void TrustStarWindow::Open(VisitorState& kind) {
    // Set before FollowAnew, because Follow and its callbacks reach the kind through this pointer.
    _visitorState = &kind;
    FollowAnew();
    Open();
}

Engine::Subscription TrustStarWindow::Follow() {
    const auto& cap = _visitorState->LoyaltyLevel.Level.MaxValue;
    const auto& stock = _visitorState->TrustLevel.ProgressInStock;
    auto following = FollowTrust(_visitorState->TrustLevel, _setup.StarsSwitch, _setup.MaxSwitch);
    following += NowAndOn(cap.ValueChanged, [this, &cap] {
        _setup.CurrentLoyaltyDisplay.SetText(std::to_string(cap.Value()));
        // One star raises the loyalty cap by the offset. With a cap of 10 and an offset of 5, for
        // example, the texts would read 10 and 15.
        _setup.NextLoyaltyDisplay.SetText(std::to_string(cap.Value() + VisitorState::LoyaltyLevelOffset));
    });
    following += NowAndOn(stock.Changed, [this, &stock] {
        _setup.BlueprintsLevelDisplay.SetText(OutOf(stock.Current.Value(), stock.Target.Value()));
    });
    following += NowAndOn(GameCurrency::Instance().TrustEmblems.ValueChanged, [this] { ShowEmblems(); });
    // Subscribed without a first call, as the line above has already shown both the emblems and
    // the price.
    following += _visitorState->EmblemsUpgradePrice.ValueChanged.Subscribe([this] { ShowEmblems(); });
    following += _setup.PurchaseButton.Purchased.Subscribe([this] { BuyStar(); });
    return following;
}

void TrustStarWindow::ShowEmblems() const {
    _setup.EmblemsDisplay.SetText(
        OutOf(GameCurrency::Instance().TrustEmblems.Value(), _visitorState->EmblemsUpgradePrice.Value()));
}

void TrustStarWindow::BuyStar() const {
    Blueprints& trust = _visitorState->TrustLevel;
    // The order matters: TrySpend takes the emblems, so it is asked last. With the blueprints at
    // 9/10 or the level at its maximum, it is not reached and nothing is paid.
    if (!trust.Level.IsMax() && trust.ProgressInStock.IsFull() &&
        GameCurrency::Instance().TrustEmblems.TrySpend(_visitorState->EmblemsUpgradePrice.Value())) {
        trust.TryUpgrade();
    }
}

} // namespace TrustStar

namespace Visitor {

void TrustLevelDisplay::SetTrustLevel(const Blueprints& trustLevel) {
    _trustLevel = &trustLevel;
    FollowAnew();
}

Engine::Subscription TrustLevelDisplay::Follow() {
    return FollowTrust(*_trustLevel, _setup.StarsSwitch, _setup.MaxLevelSwitch);
}

void LoyaltyLevelDisplay::Init() const {
    // The currency is the same for each kind and is set once; the price and the level are set anew
    // in SetLoyaltyLevel.
    _setup.UpgradeButton.SetCurrency(GameCurrency::Instance().Reputation);
}

void LoyaltyLevelDisplay::SetLoyaltyLevel(Improved::LevelUpgradable& loyaltyLevel) {
    _loyaltyLevel = &loyaltyLevel;
    _setup.UpgradeButton.SetIncrement(loyaltyLevel.UpgradePrice).SetUpgradable(loyaltyLevel.Level);
    FollowAnew();
}

Engine::Subscription LoyaltyLevelDisplay::Follow() {
    // A new maximum is announced as the level, too.
    const auto& level = _loyaltyLevel->Level;
    return NowAndOn(level.ValueChanged, [this, &level] {
        _setup.LevelDisplay.SetValue(OutOf(level.Value(), level.MaxValue.Value()));
        _setup.MaxLevelSwitch.SetState(level.IsMax());
    });
}

void VisitorWindow::Init() {
    // Follow replaces the target of 0 with the shown kind's price. Init has to run before Open,
    // which dereferences this optional.
    _emblemsCondition.emplace(GameCurrency::Instance().TrustEmblems, 0);
    _groupConditions.Add(_blueprintsCondition).Add(*_emblemsCondition).Check();
    _setup.TrustStarWindow.Init(_blueprintsCondition, *_emblemsCondition);
    _setup.LoyaltyLevelDisplay.Init();
    // The pointer is read at the click, so the star window opens for the kind shown at that
    // moment.
    ListenForLife(_setup.UpgradeTrustStarButton.Clicked, [this] { _setup.TrustStarWindow.Open(*_visitorState); });
}

void VisitorWindow::Open(VisitorState& kind) {
    _visitorState = &kind;
    _setup.Icon.SetSprite(kind.Config.Icon);
    _setup.NameDisplay.SetValue(kind.Config.Name);
    _setup.TrustLevelDisplay.SetTrustLevel(kind.TrustLevel);
    _setup.LoyaltyLevelDisplay.SetLoyaltyLevel(kind.LoyaltyLevel);
    // The blueprints condition is pointed at the new kind here, while the emblems condition keeps
    // its object and gets a new target in Follow.
    _blueprintsCondition.Set(kind.TrustLevel.ProgressInStock);
    // Needed at each opening, because OnDisable switches both conditions off.
    SetConditionsActive(true);
    FollowAnew();
    Open();
}

Engine::Subscription VisitorWindow::Follow() {
    const VisitorState& kind = *_visitorState;
    // Each star makes the next one dearer, also while the window stays open.
    auto following = NowAndOn(kind.EmblemsUpgradePrice.ValueChanged,
                              [this, &kind] { _emblemsCondition->SetTarget(kind.EmblemsUpgradePrice.Value()); });
    following += NowAndOn(kind.LoyaltyLevel.Level.ValueChanged,
                          [this, &kind] { _setup.LoyaltyLevelTextDisplay.SetValue(kind.LoyaltyLevel.Level.Value()); });
    following += NowAndOn(kind.TotalBonus.ValueChanged, [this, &kind] {
        const double percent = Zelt::Common::Extensions::ToPercent(kind.TotalBonus.Value());
        _setup.ProfitDisplay.SetValue(Zelt::ScientificNotation::ToScnString(percent, 2));
    });
    following += NowAndOn(_groupConditions.CorrectChanged,
                          [this] { _setup.CorrectSwitch.SetState(_groupConditions.IsCorrect()); });
    return following;
}

void VisitorWindow::OnDisable() {
    // The override replaces the base version, so that one has to be called by hand.
    Following::OnDisable();
    SetConditionsActive(false);
}

void VisitorWindow::SetConditionsActive(bool isActive) {
    _blueprintsCondition.SetActive(isActive);
    _emblemsCondition->SetActive(isActive);
}

} // namespace Visitor

} // namespace Game::UI::Windows
