/*
 * Plain records that together hold the saved world, nested from single entries through lists up to
 * one root. BOOST_DESCRIBE_STRUCT lists the fields of each struct for generic code, so a new field
 * must be named there too or such code does not see it. The defaults matter: SavedOrEmpty hands
 * out a default record where none was saved, and an object then starts from it.
 */
#pragma once

#include "Game/Core/World/Rooms/RoomStateData.h"
#include "Zelt/ScientificNotation/ScientificNotationData.h"

// What is saved of the world. Entries of lists are matched to the configuration by their ids.

namespace Game::Core::World::Delivery::Data {

struct DeliveryCarStateData {
    int Id = 0;
    bool IsPurchased = false;
    Zelt::Time::Timer::Data::TimerData DeliveryTimer{};
};
BOOST_DESCRIBE_STRUCT(DeliveryCarStateData, (), (Id, IsPurchased, DeliveryTimer))

struct DeliveryCarStateGroupData {
    std::vector<DeliveryCarStateData> Content{};
};
BOOST_DESCRIBE_STRUCT(DeliveryCarStateGroupData, (), (Content))

struct DeliveryCarStateCollectionData {
    // The described name follows this spelling, so renaming the field also changes the name that
    // generic code sees.
    DeliveryCarStateGroupData StandartGroup{};
    DeliveryCarStateGroupData PremiumGroup{};
};
BOOST_DESCRIBE_STRUCT(DeliveryCarStateCollectionData, (), (StandartGroup, PremiumGroup))

} // namespace Game::Core::World::Delivery::Data

namespace Game::Core::World::Visitors::Data {

struct BlueprintsStateData {
    // Loading takes the greater of this and the configured start level, so a saved 0 with a start
    // level of 1 gives 1.
    int Level = 0;
    // A negative stock is loaded as zero.
    int InStock = 0;
};
BOOST_DESCRIBE_STRUCT(BlueprintsStateData, (), (Level, InStock))

struct VisitorStateData {
    int Id = 0;
    // False does not close a kind that the configuration opens.
    bool IsOpen = false;
    BlueprintsStateData TrustLevel{};
    // Its maximum is not saved: loading derives it from the trust level, ten for each, so trust 2
    // allows 20.
    int LoyaltyLevel = 0;
    /// Zero for no room.
    int LinkedRoomId = 0;
};
BOOST_DESCRIBE_STRUCT(VisitorStateData, (), (Id, IsOpen, TrustLevel, LoyaltyLevel, LinkedRoomId))

struct VisitorStateCollectionData {
    // Carries the room links for both sides. RoomStateData has no such field, and
    // VisitorStateCollection gives the rooms their half on loading.
    std::vector<VisitorStateData> Content{};
};
BOOST_DESCRIBE_STRUCT(VisitorStateCollectionData, (), (Content))

} // namespace Game::Core::World::Visitors::Data

namespace Game::Core::World::VendingMachines {

struct VendingMachineStateData {
    int Id = 0;
    int Progress = 0;
};
BOOST_DESCRIBE_STRUCT(VendingMachineStateData, (), (Id, Progress))

struct VendingMachineStateCollectionData {
    std::vector<VendingMachineStateData> Content{};
};
BOOST_DESCRIBE_STRUCT(VendingMachineStateCollectionData, (), (Content))

} // namespace Game::Core::World::VendingMachines

namespace Game::Core::World::RubbishBin {

struct RubbishBinStateData {
    int Id = 0;
    int Progress = 0;
};
BOOST_DESCRIBE_STRUCT(RubbishBinStateData, (), (Id, Progress))

struct RubbishBinStateCollectionData {
    std::vector<RubbishBinStateData> Content{};
};
BOOST_DESCRIBE_STRUCT(RubbishBinStateCollectionData, (), (Content))

} // namespace Game::Core::World::RubbishBin

namespace Game::Core::World::Missions::Data {

struct MissionStateData {
    int Progress = 0;
};
BOOST_DESCRIBE_STRUCT(MissionStateData, (), (Progress))

struct MissionGroupStateData {
    // Mission ids are checked for duplicates within one group's folder, so a mission id needs its
    // group beside it.
    int GroupId = 0;
    /// The group's current mission.
    int MissionId = 0;
    // There is room for one mission's progress, so a group's earlier missions leave none here.
    MissionStateData Mission{};
};
BOOST_DESCRIBE_STRUCT(MissionGroupStateData, (), (GroupId, MissionId, Mission))

struct MissionCollectionStateData {
    std::vector<MissionGroupStateData> Groups{};
};
BOOST_DESCRIBE_STRUCT(MissionCollectionStateData, (), (Groups))

} // namespace Game::Core::World::Missions::Data

namespace Game::Core::World::Data {

struct WorldTimeStateData {
    /// The game clock, in seconds since midnight.
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(WorldTimeStateData, (), (Value))

struct GameCurrencyStateData {
    int Gems = 0;
    // Money and reputation use scientific notation, while gems and emblems are bound by the range
    // of an int.
    Zelt::ScientificNotation::ScientificNotationData Money{};
    Zelt::ScientificNotation::ScientificNotationData Reputation{};
    int TrustEmblems = 0;
};
BOOST_DESCRIBE_STRUCT(GameCurrencyStateData, (), (Gems, Money, Reputation, TrustEmblems))

struct BuildingStateData {
    World::Rooms::Data::RoomStateCollectionData Rooms{};
    Delivery::Data::DeliveryCarStateCollectionData DeliveryCars{};
    // These refer to rooms by id, so on loading the rooms must be built before the visitors.
    World::Visitors::Data::VisitorStateCollectionData Visitors{};
    World::VendingMachines::VendingMachineStateCollectionData VendingMachines{};
    RubbishBin::RubbishBinStateCollectionData RubbishBins{};
};
BOOST_DESCRIBE_STRUCT(BuildingStateData, (), (Rooms, DeliveryCars, Visitors, VendingMachines, RubbishBins))

struct WorldStateData {
    // WorldState::GetStateData fills these fields with designated initialisers, which C++ requires
    // in declaration order, so reordering them here means reordering them there.
    WorldTimeStateData WorldTime{};
    GameCurrencyStateData Currency{};
    BuildingStateData Building{};
    World::Missions::Data::MissionCollectionStateData Missions{};
};
BOOST_DESCRIBE_STRUCT(WorldStateData, (), (WorldTime, Currency, Building, Missions))

} // namespace Game::Core::World::Data
