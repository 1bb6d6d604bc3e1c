#pragma once

#include "Game/Core/GameInfoStateData.h"

namespace Drive {

/// A game saved this moment with the tutorial done, all that the content offers bought and at its highest level, each
/// mission group at its last mission, and plenty to spend.
Game::Core::Data::GameInfoStateData LateGame();

} // namespace Drive
