#pragma once

#include "Engine/Storage/Record.h"

namespace Game::Data {

/// What an improvable item's bonus means. A service place's is a Time, in seconds.
enum class ImprovedBonusType { Null, EveryMinuteProfit, ServiceProfit, Time, Flow, Energy };
BOOST_DESCRIBE_ENUM(ImprovedBonusType, Null, EveryMinuteProfit, ServiceProfit, Time, Flow, Energy)

enum class RewardType {
    Null,
    Money,
    Gems,
    ManagerBonus,
    OfflineEaringsTimeHours,
    AutoCollect,
    ExperienceBonus,
    Reputation,
    TrustEmblems,
};
BOOST_DESCRIBE_ENUM(RewardType, Null, Money, Gems, ManagerBonus, OfflineEaringsTimeHours, AutoCollect, ExperienceBonus,
                    Reputation, TrustEmblems)

/// The class of a delivery car.
enum class ClassType { Null, Standart, Premium };
BOOST_DESCRIBE_ENUM(ClassType, Null, Standart, Premium)

enum class PriceType { Null, Real, Gems, Money };
BOOST_DESCRIBE_ENUM(PriceType, Null, Real, Gems, Money)

enum class MissionType {
    Null,
    PurchaseRoom,
    PurchaseServicePlace,
    PurchaseContent,
    UpgradeRoom,
    UpgradeServicePlace,
    UpgradeContent,
    PlayTime,
};
BOOST_DESCRIBE_ENUM(MissionType, Null, PurchaseRoom, PurchaseServicePlace, PurchaseContent, UpgradeRoom,
                    UpgradeServicePlace, UpgradeContent, PlayTime)

} // namespace Game::Data
