#include "Engine/World/Particles.h"

#include "Engine/Core/Random.h"
#include "Engine/Drawing/DrawList.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"

#include <algorithm>

namespace Engine {

namespace {

/// In front of markers and progress rings.
constexpr int DrawOrder = 100;
// Shares of a particle's life.
constexpr float PeakAt = 0.6F;
constexpr float GrownAt = 0.15F;
constexpr float FadesFor = 0.3F;
/// The share of a burst over which its particles set off, one after another.
constexpr float LaunchedWithin = 0.25F;

} // namespace

void ParticleSystem::Play() {
    std::erase_if(_bursts, [this](const Burst& burst) { return IsOver(burst); });
    const Clock& clock = Clock::Current();
    _bursts.push_back({clock.Seconds(), static_cast<std::uint64_t>(clock.FrameCount())});
}

bool ParticleSystem::IsPlaying() const {
    return !_bursts.empty() && !IsOver(_bursts.back());
}

void ParticleSystem::OnEnable() {
    ListenWhileEnabled(DrawList::Current().CollectingWorld, [this](DrawList& list) {
        for (const Burst& burst : _bursts) {
            Draw(list, burst);
        }
    });
}

bool ParticleSystem::IsOver(const Burst& burst) const {
    return Clock::Current().Seconds() - burst.StartSeconds >= _setup.Seconds;
}

void ParticleSystem::Draw(DrawList& list, const Burst& burst) const {
    const auto progress = static_cast<float>((Clock::Current().Seconds() - burst.StartSeconds) / _setup.Seconds);
    Random random(burst.Seed);
    for (int i = 0; i < _setup.Count && progress < 1; ++i) {
        // Each has its own part of the fan, so that a burst never lands in a heap.
        const float side =
            (static_cast<float>(i) + random.Range(0.0F, 1.0F)) / static_cast<float>(_setup.Count) * 2 - 1;
        const float height = _setup.Height * random.Range(0.6F, 1.0F);
        const float age = (progress - random.Range(0.0F, LaunchedWithin)) / (1 - LaunchedWithin);
        if (age <= 0 || age >= 1) {
            continue;
        }
        const float fromPeak = age / PeakAt - 1;
        const Vector2 center{side * _setup.Spread * age, height * (1 - fromPeak * fromPeak)};
        const float half = _setup.Size / 2 * std::min(age / GrownAt, 1.0F);
        list.AddSprite(Owner().Position(),
                       {.Area = {center - half, center + half},
                        .RotationDegrees = -side * age * 90,
                        .Tint = Color{}.WithAlpha(std::min((1 - age) / FadesFor, 1.0F)),
                        .Picture = &_setup.Picture},
                       DrawOrder);
    }
}

} // namespace Engine
