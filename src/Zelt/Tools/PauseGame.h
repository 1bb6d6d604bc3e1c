#pragma once

#include "Engine/Timing/Clock.h"
#include "Zelt/Common/Singleton.h"

#include <optional>

namespace Zelt::Tools {

/// Measures how long the game was paused, and lets the wall-clock timers settle on return.
class PauseGame final : public Common::SingletonBehaviour<PauseGame> {
public:
    /// Carries the seconds away: 0 if the clock was set back meanwhile. Raised before the timers settle.
    Engine::Event<double> PauseEnded;

private:
    void OnAwake() override;
    void OnPauseChanged(bool isPaused);

    std::optional<Engine::Instant> _pauseTime;
};

} // namespace Zelt::Tools
