#pragma once

#include "Game/Core/GameInfoStateData.h"

namespace Drive {

/// A new game, saved this moment, that counts the tutorial as done. Nothing has been bought.
Game::Core::Data::GameInfoStateData NewGameWithoutTutorial();

} // namespace Drive
