#pragma once

#include "Scenes/Theme/Builders.h"

// The flourishes of a reward. Each plays whenever its object becomes active.
namespace Scenes::Theme {

/// The object springs up from nothing after that many seconds.
void PopIn(Object& object, float delay = 0);

/// Rays that turn slowly about the parent's middle.
void Sunburst(Object& parent, float size, Color color = Gold);

/// Scraps of paper that burst from the parent's middle, and fall.
void Confetti(Object& parent);

} // namespace Scenes::Theme
