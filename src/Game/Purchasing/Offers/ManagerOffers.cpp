/*
 * Makes each owned manager's bonuses take effect, at load for those already hired and on purchase
 * for the rest. Both ways lead to ApplyBonuses, which runs once per manager because an owned one
 * is not subscribed and Purchase raises its event a single time. Profit shares go through one
 * group that the earning rooms share, so a later hire needs no second pass over them.
 */
#include "Game/Purchasing/Offers/ManagerOffers.h"

#include "Game/Core/World/BuildingState.h"
#include "Game/Data/Catalogue.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"

namespace Game::Purchasing::Offers::Managers {

using Core::World::BuildingState;
using Game::Data::ImprovedBonusType;
using Game::Data::RewardType;

void ManagerOffer::Purchase() {
    // The flag is set before the event is raised, so handlers already see the manager as owned.
    if (!std::exchange(_isPurchased, true)) {
        Purchased.Raise(*this);
    }
}

ManagerOfferSet::ManagerOfferSet(const Data::ManagerOfferSetStateData& data)
    : ConfiguredCollection(data.Managers, Game::Data::Catalogue::Managers()) {
    for (const ManagerOffer& manager : *this) {
        if (manager.IsPurchased()) {
            ApplyBonuses(manager);
        } else {
            _granting += manager.Purchased.Subscribe([this, &manager] { ApplyBonuses(manager); });
        }
    }
    for (Core::World::Rooms::RoomState& room : BuildingState::Instance().Rooms) {
        const ImprovedBonusType type = room.Content.ProfitType;
        if (type == ImprovedBonusType::EveryMinuteProfit || type == ImprovedBonusType::ServiceProfit) {
            room.Content.Profit.BoosterGroup.Add(ProfitBonus);
        }
    }
}

void ManagerOfferSet::ApplyBonuses(const ManagerOffer& manager) {
    for (const Configs::ManagerBonusData& bonus : manager.Config.Bonuses) {
        if (bonus.RewardType == RewardType::ManagerBonus) {
            // The groups are handed boosters that live in the deque, which does not move its
            // elements when it grows at the end.
            ProfitBonus.Add(_boosters.emplace_back(bonus.BonusValue, true));
        } else if (bonus.RewardType == RewardType::ExperienceBonus) {
            BuildingState::Instance().Rooms.BoostAdministrators(_boosters.emplace_back(bonus.BonusValue, true));
        } else if (bonus.RewardType == RewardType::OfflineEaringsTimeHours) {
            // These hours are not saved, so they are added again at every load.
            Reward::RewardAccrual::Instance().Accrue(bonus.RewardType, bonus.BonusValue);
            OfflineEarningsBonus.Add(Zelt::ZeltMath::Saturate<int>(bonus.BonusValue));
        }
    }
}

} // namespace Game::Purchasing::Offers::Managers
