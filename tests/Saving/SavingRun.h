#pragma once

#include "Engine/Core/Error.h"
#include "Game/Core/GameInfoStateData.h"
#include "Services/GameServices.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

#include <map>

/// The game's state with its saving, as the start scene wires them, and nothing else. A game is told from another
/// by its gems.
class SavingRun : public testing::Test, public Support::TestRun {
protected:
    using Record = Game::Core::Data::GameInfoStateData;

    static constexpr const char* Main = "saved.data.zelt";
    static constexpr const char* Backup = "saved.data_backup.zelt";
    static constexpr const char* Cloud = "cloud/save_data";

    struct Saved {
        int Gems = 0;
        std::string Guid = "mine";
        int MinutesAgo = 60;
        int PlayTime = 100;
    };

    /// What a file holds for that game: encrypted, unless it is the cloud's.
    std::string Text(std::string_view file, const Saved& game) const;
    void Plant(std::string_view file, const Saved& game) const { Data.Write(file, Text(file, game)); }
    /// Once the file thread is idle. Nothing if the file holds no game.
    std::optional<Record> RecordIn(std::string_view file) const;
    /// Minus one if the file holds no game.
    int GemsIn(std::string_view file) const;
    /// Every file in the data folder, by name.
    std::map<std::string, std::string> Snapshot() const;
    /// A new application on an emptied data folder.
    void StartOver();

    /// Builds the services and runs until the state has loaded, or the application has failed.
    bool Load();
    /// A new run that loads from the local files alone.
    bool ReloadWithoutCloud();
    /// Runs until the next autosave has ended, in the cloud too.
    void Autosave();

    static int Gems();
    static void SetGems(int gems);
    static Services::LocalGameServices& Account() { return Services::LocalGameServices::Current(); }
    /// All the warnings and errors of this run.
    static std::string Problems();
};
