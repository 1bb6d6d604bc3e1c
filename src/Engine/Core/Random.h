#pragma once

#include <cstdint>

namespace Engine {

/// A uniform random source that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The run's source, which decides the game. What is only drawn should keep a source of its own.
    static Random& Shared();

    /// From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);
    std::uint64_t Bits();

private:
    std::uint64_t _state;
};

} // namespace Engine
