#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Scenes/World/FloorPlan.h"

// The ground for the navigation mesh. It is baked once, so it allows for every room and item, bought or not.

namespace Scenes::World {

std::vector<Engine::Footprint> Floors(const FloorPlan& plan);

/// The walls, the administrators, and the footprints of the scenery and of every look of every item.
std::vector<Engine::Footprint> Obstacles(const FloorPlan& plan);

/// Everybody stands clear of what blocks the floor: each administrator, each spot of the staff, the queues, the exits,
/// the stands and the ways to the seats, and the managers. Scenery stands outside the rooms. What is not is an Error
/// that names the file, the key and what is in the way.
void CheckSpotsAreClear(const FloorPlan& plan);

} // namespace Scenes::World
