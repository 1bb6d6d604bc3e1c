/*
 * Pays rewards into the world's currencies and works out how much a chest yields. Accrue is the
 * single switch from reward type to currency, and ChestAccrue ends by sending its totals through
 * it; blueprints go straight to the visitor kinds. The two calculators scale with current earnings
 * and exist only after the game has loaded, so ChestAccrue must not run before that.
 */
#include "Game/Purchasing/Reward/RewardAccrual.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"

namespace Game::Purchasing::Reward {

using Core::World::BuildingState;
using Core::World::Visitors::VisitorState;
using Game::Data::RewardType;
using Zelt::ZeltMath::Saturate;

namespace {

class MoneyProfitCalculator final : public IProfitCalculator {
public:
    explicit MoneyProfitCalculator(const Core::GameInfo& game)
        : _building(game.World().Building), _doubling(game.Purchases().AdsBonuses.TemporaryMoneyBonus.MoneyBonus) {}

    double Calculate(double multiplier) const override {
        // Dividing takes the temporary doubling out again. With a profit of 40, an active bonus of
        // 2 and a multiplier of 3, the result is 40 / 2 * 3 = 60; a profit of 0 gives 10 * 3 = 30.
        const double profit = _building.ProfitPerMinute.Value() / (_doubling.IsActive() ? _doubling.Value() : 1);
        return std::max(profit, Minimum) * multiplier;
    }

private:
    static constexpr double Minimum = 10;

    const BuildingState& _building;
    const Zelt::Boosters::Common::IBooster& _doubling;
};

class ReputationProfitCalculator final : public IProfitCalculator {
public:
    double Calculate(double multiplier) const override {
        return std::max(BuildingState::Instance().Rooms.FlowPerHour.Value(), Minimum) * multiplier;
    }

private:
    static constexpr double Minimum = 5;
};

/// The kind's entry, which is put in its place if it is new.
Data::ChestRewardData& EntryOf(VisitorState& kind, std::vector<Data::ChestRewardData>& entries) {
    // Entries run from high id to low. With ids 9, 5 and 2, kind 5 finds its own entry, while kind
    // 7 stops at 5 and is inserted before it.
    const auto place = std::ranges::find_if(entries, [&](const auto& it) { return it.VisitorState->Id <= kind.Id; });
    const bool isThere = place != entries.end() && place->VisitorState == &kind;
    return isThere ? *place : *entries.insert(place, {.VisitorState = &kind});
}

} // namespace

void RewardAccrual::OnAwake() {
    _waiting = _gameInfo.WhenLoaded([this] {
        _money = std::make_unique<Reward::MoneyProfitCalculator>(_gameInfo);
        _reputation = std::make_unique<Reward::ReputationProfitCalculator>();
    });
}

void RewardAccrual::Accrue(RewardType type, double reward) {
    Core::World::GameCurrency& currency = _gameInfo.World().Currency;
    switch (type) {
    case RewardType::Money:
        currency.Money.Add(reward);
        break;
    case RewardType::Gems:
        currency.Gems.Add(Saturate<int>(reward));
        break;
    case RewardType::OfflineEaringsTimeHours:
        _gameInfo.OfflineEarnings().AddTempTimeHours(Saturate<int>(reward));
        break;
    case RewardType::Reputation:
        currency.Reputation.Add(reward);
        break;
    case RewardType::TrustEmblems:
        currency.TrustEmblems.Add(Saturate<int>(reward));
        break;
    case RewardType::Null:
    case RewardType::ManagerBonus:
    case RewardType::AutoCollect:
    case RewardType::ExperienceBonus:
        break;
    }
}

Data::ChestsRewardData RewardAccrual::ChestAccrue(int count, int emblems, int reputation, int compensation) {
    Data::ChestsRewardData chest{.ReputationCount = _reputation->Calculate(reputation), .EmblemsCount = emblems};
    for (int draw = 0; draw < count; ++draw) {
        if (VisitorState* kind = _gameInfo.World().Building.Visitors.Blueprints.GetRandom()) {
            // Each blueprint is credited before the next draw, and a null draw adds compensation
            // instead: three of them at 5 gems make 15.
            kind->TrustLevel.Currency.Add(1);
            ++EntryOf(*kind, chest.VisitorRewards).BlueprintsCount;
        } else {
            chest.GemsCount += compensation;
        }
    }
    // Gems are paid as one sum after the draws; a count of zero still pays emblems and reputation.
    Accrue(RewardType::Gems, chest.GemsCount);
    Accrue(RewardType::Reputation, chest.ReputationCount);
    Accrue(RewardType::TrustEmblems, emblems);
    return chest;
}

} // namespace Game::Purchasing::Reward
