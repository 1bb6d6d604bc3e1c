#pragma once

#include "Engine/Core/Math.h"
#include "Game/Core/GameInfoStateData.h"

#include <optional>

namespace Drive {

class Driver;

/// A new game, saved this moment, that counts the tutorial as done. Nothing has been bought.
Game::Core::Data::GameInfoStateData NewGameWithoutTutorial();

// The rest is for a game that is ready.

bool IsTutorialRunning();
/// The pixel, from the top left, that the tutorial's hand is on. Nothing while no hand is shown.
std::optional<Engine::Vector2> WhereTheHandPoints();
/// Touches where the hand points, or else the dialog, if either is shown. Then it rests.
void TakeTutorialTurn(Driver& game, double restSeconds = 1);

/// Takes turns until the tutorial is over, which it may be already. False if it is not after that many seconds.
bool FollowTutorial(Driver& game, double seconds = 180);

} // namespace Drive
