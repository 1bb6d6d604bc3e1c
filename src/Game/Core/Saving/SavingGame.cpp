#include "Game/Core/Saving/SavingGame.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/FolderLock.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "Zelt/Saving/LocalSaveLoad.h"
#include "Zelt/Saving/SaveRequests.h"

namespace Game::Core::Saving {

SavingGame::SavingGame(Setup setup) : _gameInfo(setup.GameInfo), _saveLoad(setup.SaveLoad), _interval(setup.Interval) {}

std::string SavingGame::Complaint(const Engine::Error& error) const {
    if (dynamic_cast<const Engine::FolderLost*>(&error) != nullptr) {
        return fmt::format("The game could not be saved. {}.", error.what());
    }
    if (dynamic_cast<const Zelt::Saving::BackupNotSaved*>(&error) != nullptr) {
        return fmt::format("The game was saved, but not its backup. {}.", error.what());
    }
    // A file is only ever replaced whole, so a failed save leaves the one before it, if there is one.
    const bool isEarlierKept = _saveLoad.IsSavedHere(_gameInfo.SystemInfo().Guid);
    return fmt::format("The game could not be saved. {}. {}; check that the folder is writable and the disk has room.",
                       error.what(),
                       isEarlierKept ? "The earlier save is intact" : "There is no earlier save of it on this device");
}

void SavingGame::OnEnable() {
    auto& application = Engine::Application::Current();
    EveryFrame([this](float seconds) { Update(seconds); });
    ListenWhileEnabled(application.PauseChanged, [this](bool isPaused) { OnPauseChanged(isPaused); });
    ListenWhileEnabled(application.Quitting, [this] { OnQuit(); });
    ListenWhileEnabled(Zelt::Saving::SaveRequests::Requested(), [this] { _isRequested = true; });
}

void SavingGame::Update(float seconds) {
    if (_isSaving || !_gameInfo.IsLoaded()) {
        return;
    }
    _currentInterval += seconds;
    if (_isRequested || _currentInterval > _interval) {
        Start(Autosave());
    }
}

Engine::Routine SavingGame::Autosave() {
    _isSaving = true;
    _isRequested = false;
    _currentInterval = 0;
    Engine::Routine saving = _saveLoad.SaveAsync(_gameInfo.GetStateData());
    try {
        co_await saving;
    } catch (const Engine::FolderLost&) {
        // Told once, by the quit, which then fails.
    } catch (const Engine::Error& error) {
        Engine::Log::Error("{}", Complaint(error));
    }
    _isSaving = false;
}

void SavingGame::OnPauseChanged(bool isPaused) {
    _isPauseSaved = false;
    _unsavedPause.reset();
    if (!isPaused || !_gameInfo.IsLoaded()) {
        return;
    }
    _unsavedPause = _gameInfo.GetStateData();
    if (_isSaving) {
        return;
    }
    try {
        _saveLoad.Save(*_unsavedPause);
        _unsavedPause.reset();
        _isPauseSaved = true;
    } catch (const Zelt::Saving::BackupNotSaved& error) {
        Engine::Log::Error("{}", Complaint(error));
        _unsavedPause.reset();
        _isPauseSaved = true;
    } catch (const Engine::FolderLost&) {
        // Told once, by the quit, which then fails.
    } catch (const Engine::Error& error) {
        Engine::Log::Error("{}", Complaint(error));
    }
}

void SavingGame::OnQuit() {
    // No autosave is running: the application has finished the file operations before it tells of the quit.
    if (_isPauseSaved || !_gameInfo.IsLoaded()) {
        return;
    }
    try {
        _saveLoad.Save(_unsavedPause ? *_unsavedPause : _gameInfo.GetStateData());
    } catch (const Zelt::Saving::BackupNotSaved& error) {
        // The game itself is saved, so the run does not end in failure.
        Engine::Log::Error("{}", Complaint(error));
    } catch (const Engine::Error& error) {
        Engine::Application::Current().Fail(Complaint(error));
    }
}

} // namespace Game::Core::Saving
