#pragma once

#include "Engine/Drawing/Model.h"
#include "Scenes/World/FloorPlan.h"

// The models that follow from a room's size and doors. They are in the world's coordinates.

namespace Scenes::World {

/// The chequered floor, the walls and the door posts.
Engine::Model MakeShell(const FloorPlan& plan, const RoomPlan& room);

/// What stands there until the room opens: sand, a fence, machines, and a board that shows what is coming.
Engine::Model MakeBuildingSite(const FloorPlan& plan, const RoomPlan& room);

} // namespace Scenes::World
