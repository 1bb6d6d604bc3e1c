/*
 * Checks one configuration asset at a time and answers the questions that its fields settle
 * together, such as what a room yields or which items it holds. Each Validate is a run of Require
 * calls in which later ones may lean on earlier ones, so their order matters. The checks lean on
 * prices and bonuses moving one way as the level rises, which lets the ends of a range stand for
 * all of it. ContentChecks.cpp builds on Items, UsesEnergy and the mission predicates.
 */
#include "Game/Data/Configs.h"

#include "Game/Data/Assets.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <cmath>

namespace Game::Data::Configs {

// The pointer leads into Levels itself, so it lasts only while that list is unchanged. With a
// Number used twice the first entry would win.
const ImprovedLevelData* UpgradeLevelData::Requirement(int level) const {
    const auto found = std::ranges::find(Levels, level, &ImprovedLevelData::Number);
    return found != Levels.end() ? &*found : nullptr;
}

void UpgradeLevelData::Validate() const {
    Require(UpgradePrice > 0, "UpgradePrice must be above 0");
    Require(CoefPrice > 1, "CoefPrice must be above 1");
    Require(MaximumLevel > 0, "MaximumLevel must be above 0");
    Require(StartLevel >= 0 && StartLevel <= MaximumLevel, "StartLevel must be from 0 to MaximumLevel");
    // The price grows with the level, so a finite one here means a finite one at each lower level.
    // An UpgradePrice of 10 with a CoefPrice of 2 and a MaximumLevel of 3 gives 80.
    Require(std::isfinite(UpgradePrice * std::pow(CoefPrice, MaximumLevel)), "the price at MaximumLevel is too large");
    for (const ImprovedLevelData& step : Levels) {
        // A step leads from Number to Number + 1, so with a MaximumLevel of 5 the last one is 4.
        Require(step.Number >= 0 && step.Number < MaximumLevel, "Levels: a Number must be from 0 to MaximumLevel - 1");
        // Requirement gives the first entry with this Number, so a second one gets another address
        // than its own and fails.
        Require(Requirement(step.Number) == &step, "Levels: a Number is used twice");
    }
}

void ImprovedConfig::Validate() const {
    // This goes first because BonusAt gives 0 for a MaximumLevel of 0, and the check of the bonus
    // below would then prove nothing.
    UpgradeLevelData.Validate();
    Require(BonusType != ImprovedBonusType::Flow, "BonusType: nothing acts on Flow");
    const int way = Improves(BonusType);
    // For a Time the way is -1, so an IncreaseBonus of -2 gives 2 and passes, while 2 gives -2 and
    // fails. For Null the product is 0 and either sign passes.
    Require(way * IncreaseBonus >= 0,
            fmt::format("IncreaseBonus: no level may make a bonus of the type {} {}, so it must not be {} 0",
                        boost::describe::enum_to_string(BonusType, ""), way > 0 ? "smaller" : "larger",
                        way > 0 ? "below" : "above"));
    // The bonus is linear in the level, so the first and the last level are enough. A Bonus of 10
    // with an IncreaseBonus of -2 reaches 0 at level 6 and would be refused with a MaximumLevel of
    // 7.
    Require(Bonus >= 0 && BonusAt(UpgradeLevelData.MaximumLevel) >= 0, "Bonus must not fall below 0 at any level");
    Require(Energy >= 0 && IncreaseEnergy >= 0, "Energy and IncreaseEnergy must not be below 0");
}

void AdministratorConfig::Validate() const {
    Require(IncreaseBonus >= 0, "IncreaseBonus must not be below 0");
    if (IsAvailable) {
        Require(!Name.empty(), "Name: an administrator needs one");
        Require(!Icon.empty(), "Icon: an administrator needs one");
        Require(IncreaseBonus > 0, "IncreaseBonus: an administrator needs one above 0");
        Require(Experience > 0, "Experience: an administrator needs one above 0");
        Require(MaximumLevel > 0, "MaximumLevel: an administrator needs one above 0");
    }
}

ImprovedBonusType RoomConfig::ProfitType() const {
    return Content.empty() ? ImprovedBonusType::Null : Content.front().BonusType;
}

// The room's own Energy at level 1 decides for the whole room: where it is 0, CheckPowerSuffices
// leaves out what the other items use.
bool RoomConfig::UsesEnergy() const {
    return Improvement.Energy != 0 && ProfitType() != ImprovedBonusType::Flow &&
           ProfitType() != ImprovedBonusType::Energy;
}

// The pointers lead into this room, so they last only while it and its lists stay in place.
std::vector<const ImprovedConfig*> RoomConfig::Items() const {
    std::vector<const ImprovedConfig*> items{&Improvement};
    for (const auto* list : {&ServicePlaces, &Content}) {
        for (const ImprovedConfig& item : *list) {
            items.push_back(&item);
        }
    }
    return items;
}

void RoomConfig::Validate() const {
    Require(Id > 0, "Id must be above 0");
    Require(OpenPrice >= 0, "OpenPrice must not be below 0");
    Require(Improvement.UpgradeLevelData.MaximumLevel > 0, "Improvement is missing");
    RequireOwnIds(ServicePlaces, "ServicePlaces");
    RequireOwnIds(Content, "Content");
    // ImprovedConfig::Validate lets a bonus end at exactly 0; a service time may not.
    for (const ImprovedConfig& place : ServicePlaces) {
        Require(place.Bonus > 0 && place.BonusAt(place.UpgradeLevelData.MaximumLevel) > 0,
                "ServicePlaces: a service time must stay above 0 up to MaximumLevel");
    }
    // Profit and energy count closed rooms too.
    if (Improvement.UpgradeLevelData.StartLevel == 0) {
        for (const ImprovedConfig* item : Items()) {
            Require(item->UpgradeLevelData.StartLevel == 0, "the items of a closed room must have StartLevel 0");
        }
    }
}

void DeliveryCarConfig::Validate() const {
    Require(DeliveryTime > 0, "DeliveryTime must be above 0");
    Require(MultiplierProfit >= 0 && Price >= 0, "MultiplierProfit and Price must not be below 0");
    Require(PriceType == Data::PriceType::Money || PriceType == Data::PriceType::Gems,
            "PriceType must be Money or Gems");
}

bool MissionConfig::IsAboutServicePlace() const {
    return MissionType == Data::MissionType::PurchaseServicePlace ||
           MissionType == Data::MissionType::UpgradeServicePlace;
}

// The predicates overlap: UpgradeServicePlace is both an upgrade and about a service place, so
// Validate can combine them.
bool MissionConfig::IsUpgrade() const {
    return MissionType == Data::MissionType::UpgradeRoom || MissionType == Data::MissionType::UpgradeServicePlace ||
           MissionType == Data::MissionType::UpgradeContent;
}

bool MissionConfig::IsAboutContent() const {
    return MissionType == Data::MissionType::PurchaseContent || MissionType == Data::MissionType::UpgradeContent;
}

void MissionConfig::Validate() const {
    Require(Id > 0, "Id must be above 0");
    Require(TargetProgress >= 0 && RewardCount >= 0, "TargetProgress and RewardCount must not be below 0");
    const bool isPlayTime = MissionType == Data::MissionType::PlayTime;
    Require(MissionType == Data::MissionType::Null || isPlayTime || RoomId > 0,
            "RoomId: a mission of this type needs one above 0");
    Require(TargetProgress > 0 || !(isPlayTime || IsUpgrade()),
            "TargetProgress: a mission of this type needs one above 0");
    // The count is 0 when its key is left out, so a mission about an item has to state the 1.
    Require(ContentRequiredCount == 1 || !(IsAboutServicePlace() || IsAboutContent()),
            "ContentRequiredCount must be 1, since a mission follows one item");
}

void FillableConfig::Validate() const {
    Require(Volume > 0, "Volume must be above 0");
    Require(ProfitCoef >= 0, "ProfitCoef must not be below 0");
}

} // namespace Game::Data::Configs
