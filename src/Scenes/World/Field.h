#pragma once

#include "Scenes/World/CameraRig.h"
#include "Scenes/World/Mall.h"

namespace Game {
class ProfitAccrual;
}

namespace Scenes::World {

/// All that lies behind the interface, for the screens to be wired on to.
struct Field {
    World::Mall Mall;
    Game::CameraControl::CameraMovement& Camera;
    Game::ProfitAccrual& Subsidy;
};

Field BuildField(Engine::Object& root, const FloorPlan& plan, StartUpSteps& steps);

} // namespace Scenes::World
