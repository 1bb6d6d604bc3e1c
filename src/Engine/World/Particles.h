#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {

class DrawList;

/// Bursts of small pictures that leap up from the object, fall and fade. A particle's place follows from its age, so
/// nothing is worked out unless somebody draws, and the game's random source is left alone.
class ParticleSystem final : public Component {
public:
    /// Lengths are metres.
    struct Setup {
        Sprite Picture;
        int Count = 5;
        float Size = 0.45F;
        float Seconds = 0.9F;
        /// How high the highest gets, and how far to either side the widest.
        float Height = 1.3F;
        float Spread = 0.9F;
    };

    explicit ParticleSystem(Setup setup) : _setup(std::move(setup)) {}

    /// Starts a burst; earlier ones play on.
    void Play();
    bool IsPlaying() const;

private:
    struct Burst {
        double StartSeconds;
        std::uint64_t Seed;
    };

    void OnEnable() override;
    bool IsOver(const Burst& burst) const;
    void Draw(DrawList& list, const Burst& burst) const;

    Setup _setup;
    std::vector<Burst> _bursts;
};

} // namespace Engine
