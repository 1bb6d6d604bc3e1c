#pragma once

#include "Engine/Interface/Graphics.h"

namespace Scenes::Theme {

/// A marigold that turns for as long as it is active: the sign that the game is at work.
Engine::Image& Spinner(Engine::Object& parent, float size, float secondsPerTurn = 3);

} // namespace Scenes::Theme
