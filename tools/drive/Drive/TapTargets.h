#pragma once

#include "Engine/Scene/Object.h"

#include <optional>
#include <vector>

// All that the driver knows of what can be tapped, and of how a player gets at it.

namespace Drive {

/// Everything that a touch would reach right now.
std::vector<Engine::Object*> ReachableTargets();

/// For a thing in the world that a touch does not reach yet: a drag across the middle of the screen, in pixels, that
/// brings it nearer to there, and starts on the world. Nothing if no drag would help.
std::optional<Engine::Vector2> DragTowards(const Engine::Object& target);

/// Scrolls the object into view as a player could, and gives a pixel, from the bottom left, at which a touch reaches
/// it. If there is none, the Engine::Error says what is in the way.
Engine::Vector2 AimAt(const Engine::Object& target);

} // namespace Drive
