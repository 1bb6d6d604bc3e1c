#include "Drive/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "SavingRun.h"
#include "Support/Rights.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Unbreakable : public SavingRun {
protected:
    void SetUp() override {
        Plant(Main, {1});
        Plant(Backup, {1});
    }

    static std::string Identity() { return Game::Core::GameInfo::Instance().GetStateData().SystemInfo.Guid; }

    /// In a run whose every write fails: the player is told, play goes on, and nothing on the disk changes.
    void PlayWithoutSaving(std::string_view reason) {
        const auto before = Snapshot();
        ASSERT_TRUE(Load());
        SetGems(2);
        Autosave();
        Away(60);
        EXPECT_THAT(Problems(), HasSubstr(reason));
        EXPECT_EQ(App().Failure(), std::nullopt);
        App().Quit();
        EXPECT_THAT(App().Failure().value_or(""), testing::AllOf(HasSubstr(Data / Main), HasSubstr(reason)));
        EXPECT_EQ(Snapshot(), before);
    }
};

TEST_F(Unbreakable, AnyOneFileStepMayFail) {
    int steps = 0;
    for (int failing = 0; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        StartOver();
        SetUp();
        steps = 0;
        Engine::Files::Current().SetStepHook([&](Engine::FileStep, const std::string& path) {
            if (path.find("/save") != std::string::npos && steps++ == failing) {
                throw Engine::Error("Cannot get at {}", path);
            }
        });
        ASSERT_TRUE(Load());
        SetGems(2);
        Autosave();
        SetGems(3);
        App().Quit();
        const bool isQuitSaved = !App().Failure();

        ASSERT_TRUE(ReloadWithoutCloud());
        EXPECT_EQ(Identity(), "mine");
        EXPECT_GE(Gems(), isQuitSaved ? 3 : 2);
    }
    EXPECT_GT(steps, 20);
}

/// Lets no file grow beyond a few bytes, so that a write gets part of the way as on a disk that fills up.
class FullDisk : Engine::Pinned {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tight{100, _limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST_F(Unbreakable, FullDisk) {
    const FullDisk full;
    PlayWithoutSaving("File too large");
}

/// Takes the write permission from a folder, and from this thread and those it starts root's right to ignore that.
class ReadOnlyFolder : Engine::Pinned {
public:
    explicit ReadOnlyFolder(std::string path) : _path(std::move(path)) {
        fs::permissions(_path, fs::perms::owner_read | fs::perms::owner_exec);
    }

    ~ReadOnlyFolder() { fs::permissions(_path, fs::perms::owner_all); }

private:
    std::string _path;
    const Support::WithoutOverridingModes _rights;
};

TEST_F(Unbreakable, ReadOnlyDataFolder) {
    const ReadOnlyFolder readOnly(Data.Path());
    PlayWithoutSaving("Permission denied");
}

TEST_F(Unbreakable, CloudFolderThatVanishesOrIsReplacedByAFile) {
    for (const auto& [isReplaced, told] : {std::pair(false, "The folder [^\n]*/cloud is gone[^\n]*\n"),
                                           {true, "[^\n]*/cloud is not a folder[^\n]*\n"}}) {
        SCOPED_TRACE(told);
        StartOver();
        SetUp();
        ASSERT_TRUE(Load());
        Autosave();
        Engine::Files::Current().WaitUntilIdle();
        fs::rename(Data / "cloud", Data / "elsewhere");
        if (isReplaced) {
            Data.Write("cloud", "a file");
        }
        SetGems(2);
        Autosave();
        Autosave();
        EXPECT_EQ(GemsIn(Main), 2);
        EXPECT_THAT(Problems(), testing::MatchesRegex(told));

        if (isReplaced) {
            EXPECT_EQ(Engine::ReadFile(Data / "cloud"), "a file");
            fs::remove(Data / "cloud");
        }
        fs::rename(Data / "elsewhere", Data / "cloud");
        EXPECT_EQ(GemsIn(Cloud), 1);
        App().Quit();
        EXPECT_EQ(App().Failure(), std::nullopt);
        EXPECT_EQ(GemsIn(Cloud), 2);
    }
}

TEST(LongDataFolder, WhereOnlyTheBackupsNameIsTooLongTheSaveIsNotCalledLost) {
    // The whole path may have 4095 bytes: the main file's temporary name fits, and the backup's does not.
    const Support::TemporaryFolder parent;
    std::string folder = parent.Path();
    constexpr std::size_t Length = 4095 - std::string_view("/saved.data.zelt.tmp").size() - 3;
    while (folder.size() + 201 < Length) {
        folder += '/' + std::string(200, 'd');
    }
    folder += '/' + std::string(Length - folder.size() - 1, 'd');
    ASSERT_EQ(folder.size(), Length);

    Drive::Driver game({.DataFolder = folder});
    game.Ready();
    game.Wait(16);
    EXPECT_NO_THROW(game.Quit());
    std::string problems;
    for (const std::string& problem : Engine::Log::Problems()) {
        problems += problem + '\n';
    }
    EXPECT_THAT(problems, HasSubstr("The game was saved, but not its backup. Cannot write " + folder +
                                    "/saved.data_backup.zelt: File name too long."));
    EXPECT_THAT(problems, testing::Not(HasSubstr("could not be saved")));
    EXPECT_TRUE(Game::Core::Saving::SaveLoadDataConvertor::TryGetData(
        Engine::ReadFile(folder + "/saved.data.zelt").value_or(""), true));
}

/// What a game that is about to be killed tells the test, through shared memory.
struct Progress {
    std::atomic<int> FileSteps = 0;
    std::atomic<int> SavedGems = 0;
};

class Killed : public Unbreakable {
protected:
    /// Gains a gem and saves, by autosave and by pause in turns.
    [[noreturn]] void SaveForEver(Progress& progress) noexcept {
        Engine::Files::Current().SetStepHook([&](Engine::FileStep, const std::string&) { ++progress.FileSteps; });
        Load();
        for (;;) {
            SetGems(Gems() + 1);
            if (Gems() % 2 == 0) {
                const std::int64_t before = RecordIn(Main).value().SystemInfo.DateSaved;
                while (RecordIn(Main).value().SystemInfo.DateSaved == before) {
                    Frames(1);
                    Frame(0.3F);
                }
                Frames(1);
            } else {
                Away(1);
            }
            progress.SavedGems = Gems();
        }
    }
};

/// MARIGOLD_KILLS sets how often; scripts/unbreakable.sh asks for a thousand.
TEST_F(Killed, AtAnyMomentOfSaving) {
    const char* asked = std::getenv("MARIGOLD_KILLS");
    const int kills = asked != nullptr ? std::stoi(asked) : 8;
    void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::mt19937 random(std::random_device{}());
    int gems = 1;
    for (int kill = 0; kill < kills; ++kill) {
        Progress& progress = *new (shared) Progress{.SavedGems = gems};
        // A new application has no file thread yet, which makes it safe to fork.
        Restart();
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            SaveForEver(progress);
        }
        // Counting steps spreads the kills over the load and the first few saves on a machine of any speed.
        const int step = std::uniform_int_distribution(1, 60)(random);
        while (progress.FileSteps < step) {
            ASSERT_EQ(::waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::yield();
        }
        const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 200);
        while (std::chrono::steady_clock::now() < moment) {
        }
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);

        // The killed game's clock ran ahead of this one.
        WallClock.Advance(24 * 3600);
        ASSERT_TRUE(ReloadWithoutCloud());
        ASSERT_EQ(Identity(), "mine");
        ASSERT_GE(Gems(), progress.SavedGems);
        ASSERT_EQ(Problems(), "");
        ASSERT_EQ(GemsIn(Cloud) > 0, fs::exists(Data / Cloud));
        gems = Gems();
    }
    ::munmap(shared, sizeof(Progress));
}

} // namespace
