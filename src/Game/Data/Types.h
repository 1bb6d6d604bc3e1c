#pragma once

#include "Engine/Storage/Record.h"

namespace Game::Data {

/// What an improvable item's bonus means. A service place's is a Time, in seconds.
enum class ImprovedBonusType { Null, EveryMinuteProfit, ServiceProfit, Time, Flow, Energy };
BOOST_DESCRIBE_ENUM(ImprovedBonusType, Null, EveryMinuteProfit, ServiceProfit, Time, Flow, Energy)

/// The way in which each upgrade moves a bonus of this type: up (1) for profit and energy, down (-1) for a service
/// time, since a shorter one serves more visitors; 0 where nothing acts on it.
constexpr int Improves(ImprovedBonusType type) {
    switch (type) {
    case ImprovedBonusType::EveryMinuteProfit:
    case ImprovedBonusType::ServiceProfit:
    case ImprovedBonusType::Energy:
        return 1;
    case ImprovedBonusType::Time:
        return -1;
    case ImprovedBonusType::Null:
    case ImprovedBonusType::Flow:
        break;
    }
    return 0;
}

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
