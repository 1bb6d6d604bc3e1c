/*
 * Carries out the steps that the saving tests are made of: planting and reading games, restarting,
 * loading and saving. Games pass through the game's own SaveLoadDataConvertor, with encryption for
 * any file but the cloud's. Whatever reads the data folder first waits for the file thread, or it
 * could see a save half done.
 */
#include "SavingRun.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Saving/StartingSavedData.h"
#include "Game/Core/World/GameCurrency.h"
#include "Scenes/Scenes.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace Game::Core;

std::string SavingRun::Text(std::string_view file, const Saved& game) const {
    Record record = Saving::StartingSavedData::GetData();
    // Both flags start out set for a new game; left so, GemsIn would report no game.
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.SystemInfo.Guid = game.Guid;
    record.SystemInfo.DateSaved = Engine::ToFileTime(WallClock.Now() - std::chrono::minutes(game.MinutesAgo));
    record.SystemInfo.TotalPlayTime = game.PlayTime;
    record.World.Currency.Gems = game.Gems;
    return Saving::SaveLoadDataConvertor::GetText(record, file != Cloud);
}

std::optional<SavingRun::Record> SavingRun::RecordIn(std::string_view file) const {
    Engine::Files::Current().WaitUntilIdle();
    // A missing file reads as an empty text, which is no record.
    return Saving::SaveLoadDataConvertor::TryGetData(Engine::ReadFile(Data / file).value_or(""), file != Cloud);
}

int SavingRun::GemsIn(std::string_view file) const {
    const auto record = RecordIn(file);
    return record && !record->IsNew ? record->World.Currency.Gems : -1;
}

std::map<std::string, std::string> SavingRun::Snapshot() const {
    Engine::Files::Current().WaitUntilIdle();
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Data.Path())) {
        // Folders are listed with an empty text, so comparing snapshots also notices one that
        // appears or vanishes.
        files[fs::relative(entry, Data.Path())] = entry.is_directory() ? "" : Engine::ReadFile(entry.path()).value();
    }
    return files;
}

void SavingRun::StartOver() {
    // Restarting comes first, so that anything the old application wrote is emptied too.
    Restart();
    // Emptied rather than made again, since the run holds the folder itself.
    for (const auto& entry : fs::directory_iterator(Data.Path())) {
        fs::remove_all(entry);
    }
}

bool SavingRun::Load() {
    Root().Spawn("Services", Scenes::AddGameState);
    // A failure ends the wait as well, since the state would then never load.
    WaitUntil([this] { return GameInfo::Instance().IsLoaded() || App().Failure(); });
    return GameInfo::Instance().IsLoaded();
}

bool SavingRun::ReloadWithoutCloud() {
    Restart();
    Account().SigningIn.Fails = true;
    return Load();
}

void SavingRun::Autosave() {
    // 68 frames of a quarter second make 17 seconds, which must cover the wait for the autosave
    // and the save itself.
    for (int i = 0; i < 68; ++i) {
        Frame(0.25F);
    }
}

int SavingRun::Gems() {
    return World::GameCurrency::Instance().Gems.Value();
}

void SavingRun::SetGems(int gems) {
    World::GameCurrency::Instance().Gems.Set(gems);
}

std::string SavingRun::Problems() {
    std::string problems;
    for (const std::string& problem : Engine::Log::Problems()) {
        problems += problem + '\n';
    }
    return problems;
}
