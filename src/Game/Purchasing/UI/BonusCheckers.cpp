/*
 * Shows the panel when the bonus is ready and polls once a second while it is not. The bonus's
 * Watched event hides the panel and starts the wait again.
 */
#include "Game/Purchasing/UI/BonusCheckers.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Timing/Routine.h"
#include "Game/Purchasing/Purchases.h"

namespace Game::Purchasing::UI {

void BonusChecker::Init() {
    ListenForLife(Bonus().Watched, [this] {
        _setup.MovableSide.Hide();
        AwaitOffer();
    });
    ListenForLife(_setup.OpenBonusButton.Clicked, [this] { OpenBonus(); });
    const bool isReady = Bonus().IsReady();
    _setup.MovableSide.SetActive(isReady);
    if (!isReady) {
        AwaitOffer();
    }
}

void BonusChecker::OpenBonus() const {
    if (Bonus().IsReady()) {
        _setup.BonusWindow.Open();
    }
}

void BonusChecker::AwaitOffer() {
    // The old poll ends first, so no two of them wait to show the panel.
    _poll.Stop();
    _poll = Start(ShowWhenReady());
}

Engine::Routine BonusChecker::ShowWhenReady() {
    do {
        // The pause comes before the check, so a panel just hidden is not shown again for at least
        // a second.
        co_await Engine::Seconds(1);
    } while (!Bonus().IsReady());
    _setup.MovableSide.Show();
}

const Bonuses::RecurringBonus& MoneyBonusOfferChecker::Bonus() const {
    return Purchases::Instance().AdsBonuses.MoneyBonus;
}

const Bonuses::RecurringBonus& ServiceTimeBonusChecker::Bonus() const {
    return Purchases::Instance().AdsBonuses.ServiceTimeBonus;
}

} // namespace Game::Purchasing::UI
