/*
 * Notes the clock when a pause begins and, on return, raises the seconds away before ticking the
 * timers by hand.
 */
#include "Zelt/Tools/PauseGame.h"

#include "Engine/Core/Application.h"
#include "Zelt/Time/Timer/TimerTicker.h"

#include <algorithm>

namespace Zelt::Tools {

void PauseGame::OnAwake() {
    ListenForLife(Engine::Application::Current().PauseChanged, [this](bool isPaused) { OnPauseChanged(isPaused); });
}

void PauseGame::OnPauseChanged(bool isPaused) {
    if (isPaused) {
        _pauseTime = Engine::Now();
    } else if (const auto pauseTime = std::exchange(_pauseTime, std::nullopt)) {
        PauseEnded.Raise(std::max(Engine::SecondsBetween(*pauseTime, Engine::Now()), 0.0));
        // Wall-clock timers that ran out meanwhile stop here, not at the next regular tick.
        Time::Timer::TimerTicker::Instance().OnTick();
    }
}

} // namespace Zelt::Tools
