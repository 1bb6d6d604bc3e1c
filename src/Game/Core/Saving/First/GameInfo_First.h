/*
 * Mirrors the nesting of the old JSON, from GameInfo_First at the root down to single places and
 * tills, so that ConvertData_First can walk it. BOOST_DESCRIBE_STRUCT publishes each member under
 * its own spelling, so a renamed member would no longer match the name in an old save. Types from
 * outside this namespace, such as the currency and the timers, are shared with today's code, and a
 * change to them also changes how old saves are read.
 */
#pragma once

#include "Game/Core/GameInfoStateData.h"

#include <optional>

// What the first version of the game saved: a store with departments, cash registers, a hallway and staff.
// These are only ever read.

namespace Game::Core::Saving::First {

// The smallest unit of progress, a numbered thing with a level. Tills, department places and
// hallway places all carry one.
struct ImprovedPlace_First {
    int Id = 0;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(ImprovedPlace_First, (), (Id, Level))

struct CashRegister_First {
    int Id = 0;
    int CustomersCount = 0;
    Zelt::Time::Timer::Data::ProgressTimerData Timer{};
    ImprovedPlace_First ImprovedPlace;
};
BOOST_DESCRIBE_STRUCT(CashRegister_First, (), (Id, CustomersCount, Timer, ImprovedPlace))

struct CashRegisterStateCollection_First {
    std::vector<CashRegister_First> Content;
};
BOOST_DESCRIBE_STRUCT(CashRegisterStateCollection_First, (), (Content))

struct Payment_First {
    // The spelling is part of the saved format and has to stay. The level in here becomes that of
    // the department's room.
    ImprovedPlace_First Imvrovement;
    CashRegisterStateCollection_First CashRegisters;
};
BOOST_DESCRIBE_STRUCT(Payment_First, (), (Imvrovement, CashRegisters))

struct DepartmentContent_First {
    int CustomersCount = 0;
    std::vector<ImprovedPlace_First> Content;
};
BOOST_DESCRIBE_STRUCT(DepartmentContent_First, (), (CustomersCount, Content))

struct Department_First {
    // Counted from 1. The conversion maps 1 to 9 onto today's room ids, which run in another
    // order: 7 stays 7, but 6 becomes 9.
    int Id = 0;
    bool IsOpen = false;
    DepartmentContent_First DepartmentContent;
    Payment_First Payment;
};
BOOST_DESCRIBE_STRUCT(Department_First, (), (Id, IsOpen, DepartmentContent, Payment))

struct DepartmentStateCollection_First {
    std::vector<Department_First> Content;
};
BOOST_DESCRIBE_STRUCT(DepartmentStateCollection_First, (), (Content))

struct HallwayImprovedPlace_First {
    // The place's position within its part, where 1 marks the level of the part itself. It is
    // separate from the id inside ImprovedPlace, from which the converted item gets its number.
    int Id = 0;
    ImprovedPlace_First ImprovedPlace;
};
BOOST_DESCRIBE_STRUCT(HallwayImprovedPlace_First, (), (Id, ImprovedPlace))

struct PartHallway_First {
    int Id = 0;
    // The machines and bins are read with the part but have no place in the converted room, which
    // takes only the id and Content.
    World::VendingMachines::VendingMachineStateCollectionData VendingMachines;
    World::RubbishBin::RubbishBinStateCollectionData RubbishBins;
    std::vector<HallwayImprovedPlace_First> Content;
};
BOOST_DESCRIBE_STRUCT(PartHallway_First, (), (Id, VendingMachines, RubbishBins, Content))

struct ShopHallway_First {
    // Not carried over, as the hallway's parts become separate rooms and this count belongs to
    // none of them.
    int CustomersCount = 0;
    std::vector<PartHallway_First> PartHallwayCollection;
};
BOOST_DESCRIBE_STRUCT(ShopHallway_First, (), (CustomersCount, PartHallwayCollection))

struct Store_First {
    DepartmentStateCollection_First Departments;
    ShopHallway_First Hallway;
};
BOOST_DESCRIBE_STRUCT(Store_First, (), (Departments, Hallway))

using ExteriorImprovedPlace_First = HallwayImprovedPlace_First;

struct PartExterior_First {
    // Only the part with id 1 becomes a room; the others are dropped.
    int Id = 0;
    std::vector<ExteriorImprovedPlace_First> Content;
};
BOOST_DESCRIBE_STRUCT(PartExterior_First, (), (Id, Content))

struct Exterior_First {
    std::vector<PartExterior_First> PartExteriorCollection;
};
BOOST_DESCRIBE_STRUCT(Exterior_First, (), (PartExteriorCollection))

struct WorldState_First {
    Store_First Shop;
    Exterior_First Exterior;
};
BOOST_DESCRIBE_STRUCT(WorldState_First, (), (Shop, Exterior))

struct GameCore_First {
    Core::World::Data::GameCurrencyStateData Currency;
    WorldState_First World;
};
BOOST_DESCRIBE_STRUCT(GameCore_First, (), (Currency, World))

struct EmployeeOffer_First {
    // The conversion goes by the position in the list and does not look at this id.
    int Id = 0;
    bool IsPurchased = false;
    Zelt::Time::Timer::Data::TimerData Timer{};
};
BOOST_DESCRIBE_STRUCT(EmployeeOffer_First, (), (Id, IsPurchased, Timer))

struct EmployeeOfferGroup_First {
    std::vector<EmployeeOffer_First> Content;
};
BOOST_DESCRIBE_STRUCT(EmployeeOfferGroup_First, (), (Content))

struct Staff_First {
    EmployeeOfferGroup_First EmployeeGroup;
};
BOOST_DESCRIBE_STRUCT(Staff_First, (), (EmployeeGroup))

struct Purchases_First {
    Purchasing::Bonuses::Data::AdsBonusesStateData AdsBonuses;
    Zelt::Ads::Disabling::DisabledAdsStateData DisabledAds;
    Staff_First Staff;
};
BOOST_DESCRIBE_STRUCT(Purchases_First, (), (AdsBonuses, DisabledAds, Staff))

struct GameInfo_First {
    bool IsNew = false;
    Data::SystemInfoStateData SystemInfo;
    Data::TutorialInfoStateData TutorialInfo;
    /// What tells a first-version save from any other JSON object.
    std::optional<GameCore_First> GameCore;
    Data::OfflineEarningsStateData OfflineEarnings;
    Purchases_First Purchases;
};
BOOST_DESCRIBE_STRUCT(GameInfo_First, (), (IsNew, SystemInfo, TutorialInfo, GameCore, OfflineEarnings, Purchases))

} // namespace Game::Core::Saving::First
