#pragma once

#include "Engine/Timing/Clock.h"
#include "Game/Core/World/WorldStateData.h"
#include "Zelt/Common/Values/Values.h"

namespace Game::Core::World {

/// The game's own clock. Once started it runs half a minute for each second of frame time.
class WorldTime final : public Zelt::Common::Values::Stored<std::chrono::local_time<Engine::Ticks>> {
public:
    /// Game minutes for each real second.
    static constexpr float SpeedMultiplier = 0.5F;

    /// Today, at the saved time of day.
    explicit WorldTime(const Data::WorldTimeStateData& data);

    int Hour() const;
    int Minute() const;

    void Start();
    void Stop() { _ticking.Silence(); }

    Data::WorldTimeStateData GetStateData() const;

    /// Raised after ValueChanged and in this order, each only on a change.
    Engine::Event<int> HourChanged;
    Engine::Event<int> MinuteChanged;

private:
    Engine::Ticks TimeOfDay() const;
    void Advance();

    double _lastTime = 0;
    Engine::Subscription _ticking;
};

} // namespace Game::Core::World
