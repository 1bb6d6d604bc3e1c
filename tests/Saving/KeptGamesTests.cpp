#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "SavingRun.h"
#include "Support/Rights.h"
#include "Zelt/Saving/SaveRequests.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

// Whatever the data folder holds when a game starts, every game that a file of it held is still held by some file
// afterwards, nothing damaged is written over without a copy, and every save that the folder allows succeeds.

namespace {

namespace fs = std::filesystem;
using Game::Core::Saving::SaveLoadDataConvertor::TryGetData;

enum class State { Absent, ThisGame, OtherGame, Damaged, OddKind, UnwritableTemporary };
enum class Event { Start, Autosave, Purchase, Quit };

constexpr const char* StateNames[] = {
    "absent",  "this game",           "another game",
    "damaged", "an odd kind of file", "this game and an unwritable leftover temporary file"};
constexpr const char* EventNames[] = {"start", "autosave", "purchase", "quit"};

class KeptGames : public SavingRun {
protected:
    /// The longest play time of each game, by identity, that a regular file in the data folder holds.
    std::map<std::string, int> Games() const {
        std::map<std::string, int> games;
        for (const auto& [name, text] : Texts()) {
            for (const bool isEncrypted : {true, false}) {
                const auto record = TryGetData(text, isEncrypted);
                if (record && !record->IsNew && !record->SystemInfo.IsNew) {
                    int& playTime = games[record->SystemInfo.Guid];
                    playTime = std::max<int>(playTime, record->SystemInfo.TotalPlayTime);
                }
            }
        }
        return games;
    }

    /// The texts of the regular files in the data folder, by name. What else stands there is passed over.
    std::map<std::string, std::string> Texts() const {
        Engine::Files::Current().WaitUntilIdle();
        std::map<std::string, std::string> texts;
        for (const auto& entry : fs::recursive_directory_iterator(Data.Path())) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                texts[fs::relative(entry, Data.Path())] = Engine::ReadFile(entry.path()).value();
            }
        }
        return texts;
    }

    /// What the file is to hold at the start.
    void Plant(const std::string& file, State state) {
        const std::string path = Data / file;
        switch (state) {
        case State::Absent:
            break;
        case State::ThisGame:
            SavingRun::Plant(file, Mine);
            break;
        case State::OtherGame:
            SavingRun::Plant(file, Other);
            break;
        case State::Damaged:
            Data.Write(file, "damaged " + file);
            Damaged.insert("damaged " + file);
            break;
        case State::OddKind:
            // A different kind for each file: a pipe, a folder, and a link that leads out of the data folder.
            fs::create_directories(fs::path(path).parent_path());
            if (file == Main) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            } else if (file == Backup) {
                fs::create_directory(path);
            } else {
                fs::create_symlink(Outside / "file", path);
            }
            break;
        case State::UnwritableTemporary:
            SavingRun::Plant(file, Mine);
            // Left by a run of another user, or made read-only; it is the same to a player without root's rights.
            Data.Write(file + ".tmp", "left over");
            fs::permissions(path + ".tmp", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            break;
        }
    }

    const Saved Mine{1, "mine", 60, 100};
    /// Played for less time, so that the cloud's copy of it gives way to this game.
    const Saved Other{5, "other", 30, 50};
    std::set<std::string> Damaged;
    const Support::TemporaryFolder Outside;
};

TEST_F(KeptGames, WhateverTheFolderHeldAtTheStart) {
    Outside.Write("file", "outside");
    // The files that a row does not name hold this game, but the cloud, which a first save on a device makes.
    const std::pair<const char*, State> usual[] = {
        {Main, State::ThisGame}, {Backup, State::ThisGame}, {Cloud, State::Absent}};
    for (const auto& [file, state] : std::initializer_list<std::pair<const char*, State>>{
             {Main, State::Absent},
             {Main, State::ThisGame},
             {Main, State::OtherGame},
             {Main, State::Damaged},
             {Main, State::OddKind},
             {Main, State::UnwritableTemporary},
             {Backup, State::Absent},
             {Backup, State::OtherGame},
             {Backup, State::Damaged},
             {Backup, State::OddKind},
             {Backup, State::UnwritableTemporary},
             {Cloud, State::ThisGame},
             {Cloud, State::OtherGame},
             {Cloud, State::Damaged},
             {Cloud, State::OddKind},
             {Cloud, State::UnwritableTemporary},
         }) {
        for (const Event event : {Event::Start, Event::Autosave, Event::Purchase, Event::Quit}) {
            SCOPED_TRACE(fmt::format("{} {}, at the {}", file, StateNames[static_cast<int>(state)],
                                     EventNames[static_cast<int>(event)]));
            StartOver();
            Damaged.clear();
            for (const auto& [other, usualState] : usual) {
                Plant(other, std::string_view(other) == file ? state : usualState);
            }
            const auto before = Games();
            // Root may write a read-only file, and a player may not.
            const Support::WithoutOverridingModes rights;

            ASSERT_TRUE(Load());
            const int gems = Gems() + 10;
            SetGems(gems);
            switch (event) {
            case Event::Start:
                break;
            case Event::Autosave:
                Autosave();
                break;
            case Event::Purchase:
                Zelt::Saving::SaveRequests::Request();
                Frames(6);
                break;
            case Event::Quit:
                App().Quit();
                EXPECT_EQ(App().Failure(), std::nullopt);
                break;
            }

            const auto after = Games();
            for (const auto& [guid, playTime] : before) {
                EXPECT_GE(after.contains(guid) ? after.at(guid) : -1, playTime) << "the game " << guid;
            }
            std::set<std::string> texts;
            for (const auto& [name, text] : Texts()) {
                texts.insert(text);
            }
            for (const std::string& text : Damaged) {
                EXPECT_TRUE(texts.contains(text)) << text;
            }
            EXPECT_EQ(Engine::ReadFile(Outside / "file"), "outside");
            if (event != Event::Start) {
                EXPECT_EQ(GemsIn(Main), gems);
                EXPECT_EQ(GemsIn(Cloud), gems);
            }
            if (event == Event::Quit) {
                EXPECT_EQ(GemsIn(Backup), gems);
            }
            std::vector<std::string> problems = Engine::Log::Problems();
            std::ranges::sort(problems);
            EXPECT_EQ(std::ranges::adjacent_find(problems), problems.end()) << "told twice:\n" << Problems();
        }
    }
}

} // namespace
