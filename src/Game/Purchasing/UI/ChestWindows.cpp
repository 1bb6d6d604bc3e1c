/*
 * Sells a chest through one window and shows what came out of it through another. Neither calls
 * the other: the first calls Purchase on the offer it was opened with, and the second listens for
 * the Purchased signal of the chests in Purchases. The reward window builds its rows anew for
 * every opening and keeps track of them, so that they can be destroyed when it is disabled or
 * filled again.
 */
#include "Game/Purchasing/UI/ChestWindows.h"

#include "Engine/Timing/Tween.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/Purchasing/Purchases.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Game::Purchasing::UI::Windows {

namespace ChestInfo {

void ChestInfoWindow::Init() {
    _setup.PurchaseButton.SetCurrency(Core::World::GameCurrency::Instance().Gems);
}

void ChestInfoWindow::Open(Offers::Chests::ChestOffer& offer) {
    _offer = &offer;
    _setup.NameDisplay.SetValue(offer.Config.Name);
    _setup.Icon.SetSprite(offer.Config.Icon);
    _setup.ReputationDisplay.SetValue(offer.Config.Reputation);
    _setup.EmblemsDisplay.SetValue(offer.Config.Emblems);
    _setup.BlueprintsDisplay.SetValue(offer.Config.Blueprints);
    _setup.PurchaseButton.SetPrice(offer.Config.Price);
    Open();
}

void ChestInfoWindow::OnEnable() {
    // The handler reads _offer when the button fires, so it buys whichever offer was passed to
    // Open last.
    ListenWhileEnabled(_setup.PurchaseButton.Purchased, [this] {
        _offer->Purchase();
        Close();
    });
}

} // namespace ChestInfo

namespace ChestReward {

void ChestRewardItem::Init(const Data::ChestRewardData& reward) const {
    _setup.Icon.SetSprite(reward.VisitorState->Config.Icon);
    _setup.NameDisplay.SetValue(reward.VisitorState->Config.Name);
    // A reward with 0 blueprints still gets its row with icon and name, only without this panel.
    _setup.BlueprintsPanel.SetActive(reward.BlueprintsCount != 0);
    _setup.BlueprintsCountDisplay.SetValue(reward.BlueprintsCount);
}

void RewardCompensationItem::Init(double count) const {
    _countDisplay.SetValue(Zelt::ScientificNotation::ToScnString(count, 0));
}

void ChestRewardWindow::Init() {
    ListenForLife(Purchases::Instance().Chests.Purchased,
                  [this](const Data::ChestsRewardData& reward) { Open(reward); });
}

void ChestRewardWindow::Open(const Data::ChestsRewardData& reward) {
    // Comes before the new rows are added, or they would join those of an earlier chest, and its
    // pending wait could show the continue panel too early.
    Clear();
    _setup.ContinuePanel.SetActive(false);
    for (const Data::ChestRewardData& blueprints : reward.VisitorRewards) {
        const ChestRewardItem& item = _setup.ChestRewardItemTemplate(_setup.ParentItems);
        item.Init(blueprints);
        _items.push_back(&item.Owner());
    }
    AddCurrency(_setup.ReputationItemTemplate, reward.ReputationCount);
    AddCurrency(_setup.TrustEmblemsItemsTemplate, reward.EmblemsCount);
    AddCurrency(_setup.CompensationItemTemplate, reward.GemsCount);
    Open();
    _untilContinue = Play(Engine::Tween::Wait(0.5F).OnComplete([this] { _setup.ContinuePanel.SetActive(true); }));
}

void ChestRewardWindow::AddCurrency(const ItemTemplate<RewardCompensationItem>& itemTemplate, double count) {
    // A currency that the chest did not give gets no row at all, rather than one that says 0.
    if (count != 0) {
        const RewardCompensationItem& item = itemTemplate(_setup.ParentCurrencies);
        item.Init(count);
        _items.push_back(&item.Owner());
    }
}

void ChestRewardWindow::Clear() {
    _untilContinue.Stop();
    // The list is emptied before the first Destroy, so a repeated Clear finds nothing to destroy
    // twice.
    for (Engine::Object* item : std::exchange(_items, {})) {
        item->Destroy();
    }
}

} // namespace ChestReward

} // namespace Game::Purchasing::UI::Windows
