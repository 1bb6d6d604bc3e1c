/*
 * Fills the sections of the store from Purchases and removes what can no longer be bought. A press
 * only asks the offer to purchase; the item leaves when the offer itself reports the purchase,
 * which also covers one made elsewhere. The item then raises its own Purchased, and Keep in the
 * section destroys it and lowers the count. Gem packs have no such count and stay.
 */
#include "Game/Purchasing/UI/InGameStoreWindow.h"

#include "Zelt/Time/TimeConvertor.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

// Runs at the end of a section's Init too, so one with nothing left to sell goes at once. With two
// unsold managers the count goes from 2 to 1, and the section stays; at 0 it is destroyed.
void DwindlingOfferSetItem::LeaveIfEmpty() const {
    if (_countOffers == 0) {
        Owner().Destroy();
    }
}

void SpecialOffers::DisableAdsOfferItem::Init(Zelt::Ads::Disabling::DisabledAds& disabledAds) {
    _control.SetProduct(AdRemoval());
    ListenOnce(_control.Purchased, [&disabledAds] { disabledAds.Purchase(); });
    ListenOnce(disabledAds.Purchased, [this] {
        Owner().SetActive(false);
        _control.Disable();
        // Stays last, because the listener that Keep added destroys this item's owner.
        Purchased.Raise(*this);
    });
}

void SpecialOffers::SpecialOfferSetItem::Init(Purchases& purchases) {
    if (!purchases.DisabledAds.IsPurchased()) {
        DisableAdsOfferItem& item = _setup.DisableAdsOfferItemTemplate(_setup.ParentItems);
        item.Init(purchases.DisabledAds);
        Keep(item);
    }
    LeaveIfEmpty();
}

void ManagerOfferItem::Init(Offers::Managers::ManagerOffer& offer) {
    _view.Show(offer.Config);
    _offlineHours = offer.Config.Bonuses[1].BonusValue;
    ListenOnce(_view.Control.Purchased, [this, &offer] {
        // Disabled before the purchase: should offer.Purchased be raised within Purchase, this
        // item is destroyed in that call.
        _view.Control.Disable();
        offer.Purchase();
    });
    ListenOnce(offer.Purchased, [this] { Purchased.Raise(*this); });
}

void ManagerOfferItem::OnEnable() {
    // Not in Init: the unit words are those of the language in use.
    using namespace Zelt::Time;
    // The bonus is in hours and the converter is given seconds: 1.5 hours become 5400.
    _view.OfflineEarningsDisplay.SetValue(
        TimeConvertor::ToString(_offlineHours * 3600, TimeFormatType::TwoValuesWithText));
}

void ManagerOfferSetItem::Init(const Offers::Managers::ManagerOfferSet& managers) {
    for (Offers::Managers::ManagerOffer& offer : managers) {
        if (!offer.IsPurchased()) {
            ManagerOfferItem& item = _setup.ManagerOfferItemTemplate(_setup.ParentItems);
            item.Init(offer);
            Keep(item);
        }
    }
    LeaveIfEmpty();
}

void SingleOfferItem::Init(Offers::SingleOffer& offer) {
    _view.Show(offer.Config);
    // Listens for life and not once, since the same pack can be bought again.
    ListenForLife(_view.Control.Purchased, [&offer] { offer.Purchase(); });
}

void SingleOfferSetItem::Init(const Offers::SingleOfferSet& packs) const {
    _setup.HeadDisplay.SetValue(packs.Config.Name);
    for (Offers::SingleOffer& offer : packs) {
        _setup.SingleOfferItemTemplate(_setup.ParentItems).Init(offer);
    }
}

void InGameStoreWindow::Init() {
    Purchases& purchases = Purchases::Instance();
    _setup.ChestOfferSetItem.Init(purchases.Chests);
    _setup.SpecialOfferSetItem.Init(purchases);
    _setup.ManagerOfferSetItem.Init(purchases.Managers);
    _setup.GemsOfferSetItem.Init(purchases.Gems);
}

} // namespace Game::Purchasing::UI::Windows::InGameStore
