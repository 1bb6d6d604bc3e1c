/*
 * Shows the managers for sale or hired, the sum of their bonuses, and the figures of those hired.
 * All of it reads the one set in Purchases and listens to its signals, so a manager hired in the
 * store changes these displays as well.
 */
#include "Game/Purchasing/UI/ManagersWindow.h"

#include "Game/Purchasing/Purchases.h"

#include <cmath>

namespace Game::Purchasing::UI::Windows::Managers {

void ManagerItem::Init(ManagerOffer& offer) {
    const ManagerView& view = _setup.View;
    view.Show(offer.Config);
    // Show leaves this display alone. Here it gets whole hours, so 7.6 is shown as 8.
    view.OfflineEarningsDisplay.SetValue(std::round(offer.Config.Bonuses[1].BonusValue));
    _setup.PurchasedSwitch.SetState(offer.IsPurchased());
    if (offer.IsPurchased()) {
        // A manager already hired needs no listeners, as nothing about the item will change.
        view.Control.Disable();
        return;
    }
    ListenOnce(view.Control.Purchased, [&offer] { offer.Purchase(); });
    ListenOnce(offer.Purchased, [this] {
        _setup.View.Control.Disable();
        _setup.PurchasedSwitch.SetState(true);
        Purchased.Raise(*this);
    });
}

void ManagersDisplay::Init(const ManagerOfferSet& managers) const {
    for (ManagerOffer& offer : managers) {
        _setup.ManagerItemTemplate(_setup.ParentItems).Init(offer);
    }
}

void ManagersMetricsDisplay::OnEnable() {
    ListenWhileEnabled(_managers->ProfitBonus.ValueChanged, [this] { Show(); });
    ListenWhileEnabled(_managers->OfflineEarningsBonus.ValueChanged, [this] { Show(); });
    // The bonuses may have changed while this was disabled and heard nothing, so it draws once
    // without waiting for a signal.
    Show();
}

void ManagersMetricsDisplay::Show() const {
    // The profit bonus is a factor in which 1 means no gain: 1.25 gives 0.25, shown as "25%".
    _setup.ProfitDisplay.SetValue(WholePercent(_managers->ProfitBonus.Value() - 1));
    _setup.OfflineEarningsDisplay.SetValue(_managers->OfflineEarningsBonus.Value());
}

void ManagersWindow::Init() {
    const ManagerOfferSet& managers = Purchases::Instance().Managers;
    _setup.MetricsDisplay.Init(managers);
    _setup.ManagersDisplay.Init(managers);
}

void ManagerPresence::Init() {
    const ManagerOffer* offer = Purchases::Instance().Managers.TryGetItem(_setup.ManagerId);
    // A wrong id in the setup fails here instead of leaving a desk that stays empty for good.
    if (offer == nullptr) {
        throw Engine::Error("The office has a desk for manager {}, who does not exist", _setup.ManagerId);
    }
    _setup.Figure.SetActive(offer->IsPurchased());
    ListenOnce(offer->Purchased, [this] { _setup.Figure.SetActive(true); });
}

} // namespace Game::Purchasing::UI::Windows::Managers
