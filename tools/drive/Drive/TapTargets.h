#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

// All that the driver knows of what can be tapped, and of how a player gets at it.

namespace Drive {

/// Everything that a touch would reach right now.
std::vector<Engine::Object*> ReachableTargets();

/// Brings the object into view as a player could, and gives a pixel, from the bottom left, at which a touch reaches
/// it. If there is none, the Engine::Error says what is in the way.
Engine::Vector2 AimAt(const Engine::Object& target);

} // namespace Drive
