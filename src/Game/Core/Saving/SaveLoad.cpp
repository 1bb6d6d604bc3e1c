/*
 * Picks the record that a run starts from and later sends each save to the local files and the
 * cloud. Load waits a while for the sign-in, reads the cloud, lets Choose weigh it against the
 * local files, and only then hands the result to GameInfo. An Engine::Error on the way ends in a
 * failed application, with no record handed over.
 */
#include "Game/Core/Saving/SaveLoad.h"

#include "Engine/Core/Application.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Saving/StartingSavedData.h"
#include "Zelt/GooglePlay/GooglePlayServices.h"

namespace Game::Core::Saving {

using Data::GameInfoStateData;

namespace {

constexpr int SignInWaits = 5;
constexpr double SignInWaitSeconds = 1;

} // namespace

std::string LocalFormat::Encode(const Record& record) {
    return SaveLoadDataConvertor::GetText(record, true);
}

std::optional<GameInfoStateData> LocalFormat::Decode(std::string_view text) {
    return SaveLoadDataConvertor::TryGetData(text, true);
}

GameInfoStateData LocalFormat::Starting() {
    return StartingSavedData::GetData();
}

SaveLoad::SaveLoad(Setup setup)
    : _gameInfo(setup.GameInfo),
      _googlePlayServices(setup.GooglePlayServices),
      _cloudCopy(_googlePlayServices.CloudSaveLoad()) {}

// The local files come first. If writing them throws, the cloud is not given the record.
void SaveLoad::Save(const GameInfoStateData& record) {
    _localSaveLoad.Save(record);
    _cloudCopy.Save(SaveLoadDataConvertor::GetText(record, false));
}

// The record is taken by value because the routine outlives the call that started it.
Engine::Routine SaveLoad::SaveAsync(GameInfoStateData record) {
    co_await _localSaveLoad.SaveAsync(record);
    _cloudCopy.Save(SaveLoadDataConvertor::GetText(record, false));
}

void SaveLoad::OnAwake() {
    Start(Load());
}

Engine::Routine SaveLoad::Load() {
    try {
        co_await WaitForSignIn();
        std::optional<GameInfoStateData> cloud = co_await _cloudCopy.LoadAsync();
        Engine::Task<GameInfoStateData> choosing = Choose(cloud);
        const GameInfoStateData record = co_await choosing;
        // This comes before Init, so that the cloud copy knows the run's identity before the game
        // has a record to save.
        _cloudCopy.SetStart(record.SystemInfo, cloud);
        _gameInfo.Init(record);
    } catch (const Engine::Error& error) {
        Engine::Application::Current().Fail(error.what());
    }
}

// Five checks a second apart, so at most about five seconds. A sign-in after 2.4 seconds is
// noticed at the third. When time runs out the start goes on regardless, and CloudCopy reads
// before it writes.
Engine::Routine SaveLoad::WaitForSignIn() const {
    for (int i = 0; i < SignInWaits && !_googlePlayServices.IsInitialized(); ++i) {
        co_await Engine::WallSeconds(SignInWaitSeconds);
    }
}

Engine::Task<GameInfoStateData> SaveLoad::Choose(std::optional<GameInfoStateData> cloud) {
    try {
        GameInfoStateData local = co_await _localSaveLoad.LoadAsync();
        if (cloud && IsCloudPreferred(*cloud, local.SystemInfo)) {
            // Copies are kept only of a real, different game. With the same identity the cloud is
            // a later state of the local game, so nothing is lost.
            if (!local.SystemInfo.IsNew && cloud->SystemInfo.Guid != local.SystemInfo.Guid) {
                _localSaveLoad.KeepCopies("replaced", "The cloud holds another game that was played for longer, "
                                                      "and the game goes on from that one");
            }
            co_return std::move(*cloud);
        }
        co_return local;
    } catch (const Zelt::Saving::UnreadableSave& error) {
        // A new cloud record is no substitute: starting from it would lead to saving over the
        // unreadable file.
        if (!cloud || cloud->IsNew) {
            throw Engine::Error("{}. Nothing was changed: make the file readable, or move it away to start a new game.",
                                error.what());
        }
        Engine::Log::Warning("{}. The cloud copy is used.", error.what());
        co_return std::move(*cloud);
    }
}

} // namespace Game::Core::Saving
