/*
 * Binds the store's chest views to their offers. ChestOfferSetItem::Init creates the free item and
 * then one item per paid offer, and each item passes its button's purchase on to its offer, which
 * raises the event that leads to the payout. The marker for a free chest follows the free pause
 * alone, in the store and outside it.
 */
#include "Game/Purchasing/UI/ChestItems.h"

#include "Engine/Interface/Controls.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Purchasing/Purchases.h"
#include "Zelt/Ads/AdsButtons.h"
#include "Zelt/Time/Timer/TimerViews.h"

namespace {

Engine::Subscription ShowWhileIdle(const Zelt::Time::Timer::ITimer& pause, Engine::Object& marker) {
    // The marker shows the opposite of the timer: a running pause hides it, an ended one brings it
    // back.
    return FollowRunning(pause, [&marker](bool isRunning) { marker.SetActive(!isRunning); });
}

} // namespace

namespace Game::Purchasing::UI::Windows::InGameStore::Chests {

using Offers::Chests::ChestOffer;

void ChestOfferItem::Init(ChestOffer& offer) {
    // The handlers in OnEnable use this pointer unchecked, so Init must come before the first
    // click, and the offer must outlive the item.
    _offer = &offer;
    _setup.View.Show(offer.Config);
    _setup.PurchaseButton.SetCurrency(Core::World::GameCurrency::Instance().Gems).SetPrice(offer.Config.Price);
}

void ChestOfferItem::OnEnable() {
    ListenWhileEnabled(_setup.SelectButton.Clicked, [this] { Selected.Raise(*_offer); });
    ListenWhileEnabled(_setup.PurchaseButton.Purchased, [this] { _offer->Purchase(); });
}

void FreeChestOfferItem::Init(Offers::Chests::FreeChestOffer& offer) {
    _setup.View.Show(offer.Config);
    _setup.FreeTimerDisplay.Init(offer.FreePauseTime);
    _setup.AdsTimerDisplay.Init(offer.AdsPauseTimer);
    _marking = ShowWhileIdle(offer.FreePauseTime, _setup.ExclamationIcon);
    ListenForLife(_setup.FreeButton.Purchased, [&offer] { offer.FreePurchase(); });
    // An ad that was watched to its end pays even if the store was closed while it loaded.
    ListenForLife(_setup.AdsWatching.Watched, [&offer] { offer.AdsPurchase(); });
}

void ChestOfferSetItem::Init(Offers::Chests::ChestOfferSet& chests) {
    _setup.HeadDisplay.SetValue(chests.Config.Name);
    _setup.FreeChestOfferItemTemplate(_setup.ParentFreeItem).Init(chests.FreeChestOffer);
    for (ChestOffer& offer : chests) {
        ChestOfferItem& item = _setup.ChestOfferItemTemplate(_setup.ParentItems);
        item.Init(offer);
        ListenForLife(item.Selected, [this](ChestOffer& selected) { _setup.ChestInfoWindow.Open(selected); });
    }
}

} // namespace Game::Purchasing::UI::Windows::InGameStore::Chests

void Game::UI::FreeChestChecker::Init() {
    _marking = ShowWhileIdle(Purchasing::Purchases::Instance().Chests.FreeChestOffer.FreePauseTime, _market);
}
