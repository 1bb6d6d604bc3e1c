/*
 * Holds the rules that the store's configs have to meet, each checked through Require or
 * RequireOwnIds.
 */
#include "Game/Purchasing/Configs.h"

#include "Game/Data/Assets.h"

namespace Game::Purchasing::Configs {

using Game::Data::Require;
using Game::Data::RequireOwnIds;
using Game::Data::RewardType;

void SingleOfferConfig::Validate() const {
    Require(Count > 0, "Count must be above 0");
}

void SingleOfferSetConfig::Validate() const {
    RequireOwnIds(Offers, "Offers");
}

void ManagerOfferConfig::Validate() const {
    // The size is tested first, so && keeps a list of fewer than three from being indexed in this
    // condition.
    Require(Bonuses.size() >= 3 && Bonuses[0].RewardType == RewardType::ManagerBonus &&
                Bonuses[1].RewardType == RewardType::OfflineEaringsTimeHours,
            "Bonuses must be a ManagerBonus, an OfflineEaringsTimeHours and the special bonus, in this order");
    Require(!Bonuses[2].BonusDescription.empty(), "Bonuses[2].BonusDescription: the key is missing");
    for (const ManagerBonusData& bonus : Bonuses) {
        // Zero is accepted; only negative values are refused.
        Require(bonus.BonusValue >= 0, "Bonuses: a BonusValue must not be below 0");
    }
}

void ChestContents::Validate() const {
    // Any of these may be 0, so a chest can leave out a kind of reward.
    Require(BlueprintsCompensation >= 0 && Blueprints >= 0 && Emblems >= 0 && Reputation >= 0,
            "a chest cannot hold less than nothing");
}

void ChestOfferSetConfig::Validate() const {
    RequireOwnIds(Chests, "Chests");
    // FreeChestOffer adds these to its timers after a purchase, and 0 would add no wait.
    Require(FreeChest.FreePauseInSeconds > 0 && FreeChest.AdsPauseInSeconds > 0, "FreeChest: a pause must be above 0");
    for (const ChestConfig& chest : Chests) {
        Require(chest.Price > 0, "Chests: a Price must be above 0");
    }
}

} // namespace Game::Purchasing::Configs
