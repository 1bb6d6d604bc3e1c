/*
 * Plain records that hold the saved part of the purchases, nested as the live objects are, with
 * PurchasesStateData at the root. Constructors take them at load and GetStateData fills them
 * again. Each struct is followed by a description that lists its members for Boost.Describe, so
 * code that walks a record by reflection sees only what is listed there. The default values stand
 * for a player who has bought and collected nothing.
 */
#pragma once

#include "Engine/Storage/Record.h"
#include "Zelt/Ads/DisabledAdsStateData.h"
#include "Zelt/Time/Timer/TimerData.h"

// What is saved of the bonuses, the managers and the chests.

namespace Game::Purchasing::Bonuses::Data {

/// The double-profit bonus.
struct TemporaryMoneyBonusStateData {
    Zelt::Time::Timer::Data::TimerData TimerData{};
};
// The empty parentheses mean no base classes; a new field must be named in the last list too, or
// reflection passes over it.
BOOST_DESCRIBE_STRUCT(TemporaryMoneyBonusStateData, (), (TimerData))

/// The bonus that triples the administrators' experience.
struct AdministratorsBonusStateData {
    Zelt::Time::Timer::Data::TimerData TimerData{};
};
BOOST_DESCRIBE_STRUCT(AdministratorsBonusStateData, (), (TimerData))

struct AdsBonusesStateData {
    TemporaryMoneyBonusStateData TemporaryMoneyBonus{};
    AdministratorsBonusStateData AdministratorsBonus{};
};
BOOST_DESCRIBE_STRUCT(AdsBonusesStateData, (), (TemporaryMoneyBonus, AdministratorsBonus))

} // namespace Game::Purchasing::Bonuses::Data

namespace Game::Purchasing::Data {

struct ManagerOfferStateData {
    // Written from the config's id, not from the position in the list.
    int Id = 0;
    bool IsPurchased = false;
};
BOOST_DESCRIBE_STRUCT(ManagerOfferStateData, (), (Id, IsPurchased))

struct ManagerOfferSetStateData {
    std::vector<ManagerOfferStateData> Managers{};
};
BOOST_DESCRIBE_STRUCT(ManagerOfferSetStateData, (), (Managers))

struct FreeChestOfferStateData {
    Zelt::Time::Timer::Data::TimerData FreePauseTime{};
    Zelt::Time::Timer::Data::TimerData AdsPauseTime{};
};
BOOST_DESCRIBE_STRUCT(FreeChestOfferStateData, (), (FreePauseTime, AdsPauseTime))

struct FreeMissionsChestStateData {
    int CollectedMissionsCounter = 0;
};
BOOST_DESCRIBE_STRUCT(FreeMissionsChestStateData, (), (CollectedMissionsCounter))

struct ChestOfferSetStateData {
    FreeChestOfferStateData FreeChestOffer{};
    FreeMissionsChestStateData FreeMissionsChest{};
};
BOOST_DESCRIBE_STRUCT(ChestOfferSetStateData, (), (FreeChestOffer, FreeMissionsChest))

struct PurchasesStateData {
    Bonuses::Data::AdsBonusesStateData AdsBonuses{};
    Zelt::Ads::Disabling::DisabledAdsStateData DisabledAds{};
    ManagerOfferSetStateData Managers{};
    ChestOfferSetStateData Chests{};
};
BOOST_DESCRIBE_STRUCT(PurchasesStateData, (), (AdsBonuses, DisabledAds, Managers, Chests))

} // namespace Game::Purchasing::Data
