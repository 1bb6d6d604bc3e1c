/*
 * Pays out a small share of profit whenever a timer stops, then starts that timer again, so the
 * cycle keeps itself going once Init has run.
 */
#include "Game/GameWorld/Managers/ManagerWork.h"

#include "Game/Core/World/GameCurrency.h"
#include "Game/Particles/MoneyParticle.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"

namespace Game::GameWorld::Managers {

namespace {

constexpr float MinutesOfProfit = 0.1F;

} // namespace

void ManagerWork::Init() {
    ListenForLife(_timer.Stopped, [this] {
        Pay();
        _timer.Start(_setup.Time);
    });
    _timer.Start(_setup.Time);
}

void ManagerWork::Pay() {
    double amount = Purchasing::Reward::RewardAccrual::Instance().MoneyProfitCalculator().Calculate(MinutesOfProfit);
    const auto& doubling = Purchasing::Purchases::Instance().AdsBonuses.TemporaryMoneyBonus.MoneyBonus;
    // The bonus multiplies the whole amount: with 50 earned and a value of 2, 100 is added.
    if (doubling.IsActive()) {
        amount *= doubling.Value();
    }
    Core::World::GameCurrency::Instance().Money.Add(amount);
    _setup.MoneyParticle.Play();
}

} // namespace Game::GameWorld::Managers
