#pragma once

#include "Game/Improved/ImprovedStateData.h"

// What is saved of the rooms. Visitors are only counted: the next start creates them again from the counts.

namespace Game::Core::World::Rooms::Service::Data {

struct ServicePlaceStateData {
    int Id = 0;
    int VisitorCount = 0;
    /// The service in progress.
    Zelt::Time::Timer::Data::ProgressTimerData Timer{};
    Game::Data::ImprovedStateData Improved{};
};
BOOST_DESCRIBE_STRUCT(ServicePlaceStateData, (), (Id, VisitorCount, Timer, Improved))

struct ServiceStateData {
    std::vector<ServicePlaceStateData> Content{};
};
BOOST_DESCRIBE_STRUCT(ServiceStateData, (), (Content))

} // namespace Game::Core::World::Rooms::Service::Data

namespace Game::Core::World::Rooms::Content::Data {

struct RoomContentStateData {
    int VisitorCount = 0;
    std::vector<Game::Data::ImprovedStateData> Content{};
};
BOOST_DESCRIBE_STRUCT(RoomContentStateData, (), (VisitorCount, Content))

} // namespace Game::Core::World::Rooms::Content::Data

namespace Game::Core::World::Assistants::Data {

struct AdministratorStateData {
    int Level = 0;
    double Experience = 0;
};
BOOST_DESCRIBE_STRUCT(AdministratorStateData, (), (Level, Experience))

} // namespace Game::Core::World::Assistants::Data

namespace Game::Core::World::Rooms::Data {

struct RoomStateData {
    int Id = 0;
    /// The room's own level.
    Game::Data::ImprovedStateData Improvement{};
    Rooms::Service::Data::ServiceStateData Service{};
    Rooms::Content::Data::RoomContentStateData Content{};
    Assistants::Data::AdministratorStateData Administrator{};
};
BOOST_DESCRIBE_STRUCT(RoomStateData, (), (Id, Improvement, Service, Content, Administrator))

struct RoomStateCollectionData {
    std::vector<RoomStateData> Content{};
};
BOOST_DESCRIBE_STRUCT(RoomStateCollectionData, (), (Content))

} // namespace Game::Core::World::Rooms::Data
