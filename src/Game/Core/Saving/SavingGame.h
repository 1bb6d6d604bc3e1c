#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Scene/Component.h"
#include "Engine/Timing/Routine.h"
#include "Game/Core/GameInfoStateData.h"

#include <optional>

namespace Game::Core {
class GameInfo;
}

namespace Game::Core::Saving {

class SaveLoad;

/// Decides when to save: in the background at intervals and when asked to (Zelt::Saving::SaveRequests), and at once on
/// pause and quit, after which the process may be gone. A save that fails is logged and leaves the old files; at quit
/// it also fails the application.
class SavingGame final : public Engine::Component {
public:
    struct Setup {
        Core::GameInfo& GameInfo;
        Saving::SaveLoad& SaveLoad;
        /// Seconds of frame time between autosaves.
        float Interval = 15;
    };
    explicit SavingGame(Setup setup);

private:
    void OnEnable() override;
    void Update(float seconds);
    void OnPauseChanged(bool isPaused);
    void OnQuit();
    Engine::Routine Autosave();
    std::string Complaint(const Engine::Error& error) const;

    GameInfo& _gameInfo;
    SaveLoad& _saveLoad;
    float _interval;
    float _currentInterval = 0;
    bool _isSaving = false;
    /// A save has been asked for, which the next frame begins; or the one after the save that is running.
    bool _isRequested = false;
    bool _isPauseSaved = false;
    /// The game as it stood when a pause began that could not save it. A quit during that pause saves this, with its
    /// date, from which the offline earnings are counted.
    std::optional<Data::GameInfoStateData> _unsavedPause;
};

} // namespace Game::Core::Saving
