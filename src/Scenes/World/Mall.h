#pragma once

#include "Scenes/World/Rooms.h"

namespace Game::GameWorld {
class Building;
class BuildingRooms;
} // namespace Game::GameWorld

namespace Scenes {
class StartUpSteps;
}

namespace Scenes::World {

/// What has been built, for wiring more on to it. It looks into the plan, and so serves only while that lasts.
struct Mall {
    const FloorPlan& Plan;
    Engine::Object& Root;
    SiteScenery Site;
    /// In the plan's order.
    std::vector<BuiltRoom> Rooms;
    Game::GameWorld::Building& Building;
    /// Those that are no corridors.
    Game::GameWorld::BuildingRooms& OrdinaryRooms;

    /// Throws if there is no such room.
    const BuiltRoom& Room(int id) const;
};

/// The site, every room and the visitors, under a child named "Mall".
Mall BuildMall(Engine::Object& root, const FloorPlan& plan, StartUpSteps& steps);

} // namespace Scenes::World
