/*
 * Sells gem packs and the removal of ads outside the store. A failed gem spend makes the selector
 * look for a pack and hand it to the window, whose one lasting listener buys whichever pack it was
 * given last.
 */
#include "Game/Purchasing/UI/StandAloneOffers.h"

#include "Game/Core/World/GameCurrency.h"
#include "Game/Purchasing/Purchases.h"

namespace Game::Purchasing::UI {

void Windows::NotEnoughGemsWindow::Open(Offers::SingleOffer& offer) {
    _offer = &offer;
    _view.Show(offer.Config);
    Open();
}

void Windows::NotEnoughGemsWindow::OnCreate() {
    Window::OnCreate();
    ListenForLife(_view.Control.Purchased, [this] {
        _offer->Purchase();
        Close();
    });
}

void NotEnoughGemsSelector::Init() {
    ListenForLife(Core::World::GameCurrency::Instance().Gems.FailedSpend, [this](int shortfall) {
        for (Offers::SingleOffer& pack : Purchases::Instance().Gems) {
            // The order of the set decides. With packs of 50, 100 and 500, a shortfall of 120
            // opens the one of 500, and one of 800 opens nothing.
            if (pack.Config.Count >= shortfall) {
                _notEnoughGemsWindow.Open(pack);
                return;
            }
        }
    });
}

void DisableAdsOffer::Init() {
    auto& disabledAds = Purchases::Instance().DisabledAds;
    _setup.Control.SetProduct(AdRemoval());
    if (disabledAds.IsPurchased()) {
        _setup.Control.Disable();
        return;
    }
    // A purchase made elsewhere only disables the control; the window closes just for a press
    // here.
    ListenOnce(disabledAds.Purchased, [this] { _setup.Control.Disable(); });
    ListenOnce(_setup.Control.Purchased, [this, &disabledAds] {
        disabledAds.Purchase();
        _setup.Window.Close();
    });
}

} // namespace Game::Purchasing::UI
