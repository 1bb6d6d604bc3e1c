#pragma once

#include "Engine/Audio/Score.h"

namespace Engine {

inline constexpr int SampleRate = 32000;

/// Plays a score into samples: left and right, from -1 to 1. They end in silence, with the score's tail.
std::vector<Vector2> Synthesise(const Score& score);

} // namespace Engine
