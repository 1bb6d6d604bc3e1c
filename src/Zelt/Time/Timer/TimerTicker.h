#pragma once

#include "Zelt/Common/Singleton.h"

namespace Zelt::Time::Timer {

/// The one pump that all timers hang on, so that none of them works every frame.
class TimerTicker final : public Common::SingletonBehaviour<TimerTicker> {
public:
    explicit TimerTicker(float intervalSeconds = 0.05F) : _interval(intervalSeconds) {}

    /// Raises Tick alone, so that wall-clock timers settle.
    void OnTick() { Tick.Raise(); }

    Engine::Event<> Tick;
    /// Follows each regular Tick with all the frame time since the previous one.
    Engine::Event<float> TimeTick;

private:
    void OnEnable() override;

    float _interval;
    float _deltaTime = 0;
};

} // namespace Zelt::Time::Timer
