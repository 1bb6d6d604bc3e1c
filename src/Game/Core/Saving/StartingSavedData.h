#pragma once

#include "Game/Core/GameInfoStateData.h"

namespace Game::Core::Saving::StartingSavedData {

/// The record of a new game, with today's date and an identity of its own at every call.
Data::GameInfoStateData GetData();

} // namespace Game::Core::Saving::StartingSavedData
