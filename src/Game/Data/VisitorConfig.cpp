/*
 * Refuses a kind of visitor whose weight, prices, levels or bonuses are out of range, each check
 * standing by itself. Trust and loyalty follow different price rules, so their limits differ.
 */
#include "Game/Data/VisitorConfig.h"

#include "Game/Data/Assets.h"

namespace Game::Core::World::Visitors::Data {

using Game::Data::Require;

void VisitorConfig::Validate() const {
    Require(Id > 0, "Id must be above 0");
    Require(Weight > 0, "Weight must be above 0");
    Require(EmblemsUpgradePrice >= 0 && EmplemsIncreaseUpgradePrice >= 0, "the price in emblems must not be below 0");

    // Chests count the blueprints that a kind lacks this way, and would otherwise stop short of the last star.
    Require(TrustLevel.StartLevel == 1 && !TrustLevel.HasZeroLevel,
            "TrustLevel must have StartLevel 1 and no zero level");
    Require(TrustLevel.MaximumLevel > 0, "TrustLevel: MaximumLevel must be above 0");
    // An increase of 0 is allowed, unlike a first price of 0.
    Require(TrustLevel.UpgradePrice > 0 && TrustLevel.IncreaseUpgradePrice >= 0,
            "TrustLevel: every star must cost blueprints");
    Require(TrustLevel.Bonus >= 0 && TrustLevel.IncreaseBonus >= 0, "TrustLevel: the bonus must not be below 0");

    const auto& loyalty = LoyaltyLevel.LevelUpgradableData;
    // Loyalty may start at 0, while trust has to start at 1.
    Require(loyalty.StartLevel >= 0, "LoyaltyLevel: StartLevel must not be below 0");
    // CoefPrice must exceed 1 here, as in UpgradeLevelData; exactly 1 is refused.
    Require(loyalty.UpgradePrice > 0 && loyalty.CoefPrice > 1,
            "LoyaltyLevel: UpgradePrice must be above 0 and CoefPrice above 1");
    Require(LoyaltyLevel.Bonus >= 0 && LoyaltyLevel.IncreaseBonus >= 0, "LoyaltyLevel: the bonus must not be below 0");
}

} // namespace Game::Core::World::Visitors::Data
