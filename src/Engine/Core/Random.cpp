/*
 * Draws integers and floats from a single 64-bit state, which each call of Bits advances.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Statics.h"

#include <cmath>

namespace Engine {

Random& Random::Shared() {
    return Static<Random>();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        // An empty range uses up no number of the sequence.
        return min;
    }
    // Widened first, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly, and dividing by the largest such number lets max itself come
    // up.
    constexpr std::uint64_t steps = (1U << 24U) - 1;
    return std::lerp(min, max, static_cast<float>(Bits() & steps) / static_cast<float>(steps));
}

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31U);
}

} // namespace Engine
