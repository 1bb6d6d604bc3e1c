#pragma once

#include "Scenes/World/FloorPlan.h"

namespace Engine {
class Object;
}
namespace Game::GameWorld {
class Building;
class BuildingInterior;
} // namespace Game::GameWorld
namespace Game::Visitors {
class VisitorLoader;
}

namespace Scenes {
class StartUpSteps;
}

namespace Scenes::World {

struct CrowdPlan;

/// The figure of each visitor kind, from Building/Visitors.json. A figure of a kind that Game/Visitors/ lacks, and a
/// kind without a figure, are an Error.
const CrowdPlan& LoadCrowdPlan();

/// The ground that visitors walk on, their pool ("Visitors"), the ways of the street and the supply that fills them.
Game::Visitors::VisitorLoader& BuildCrowd(Engine::Object& mall, const FloorPlan& plan,
                                          const Game::GameWorld::Building& building,
                                          Game::GameWorld::BuildingInterior& interior, StartUpSteps& steps);

} // namespace Scenes::World
