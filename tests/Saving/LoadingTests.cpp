/*
 * Checks which copy of a saved game a load settles on, and what the data folder then holds. The
 * tests plant or damage files, load through SavingRun, and compare gems, file texts and logged
 * problems; the gem count is the label that tells the copies apart. Loops begin a round with
 * StartOver, which empties the folder, or with Restart, which leaves the files of earlier rounds
 * for the next one to build on. Faults come from a step hook on the file layer, from the conduct
 * of the local cloud account, or from a folder in a file's place, and must be set up before Load.
 */
#include "Engine/Storage/Files.h"
#include "SavingRun.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::HasSubstr;

class Loading : public SavingRun {
protected:
    // Only the Read step on this one path throws; other steps and other paths go through, so the
    // file can still be put aside and replaced. The lambda captures the full path by value because
    // the hook outlives this call.
    void MakeUnreadable(std::string file) {
        Engine::Files::Current().SetStepHook([file = Data / file](Engine::FileStep step, const std::string& path) {
            if (step == Engine::FileStep::Read && path == file) {
                throw Engine::Error("Cannot read {}", path);
            }
        });
    }
};

// Play time decides first and the date breaks a tie. In "later backup" both copies have 100, so
// the one saved 55 minutes ago beats the one of 60; in "later backup played for less" 99 loses to
// 100 although it was saved a minute ago. Between two identities the main file beats the backup,
// but a cloud game wins if it was played for longer.
TEST_F(Loading, ChoosesAmongTheThreeCopies) {
    struct Case {
        const char* Name;
        std::optional<Saved> InMain, InBackup, InCloud;
        int Gems;
        // Minus one means no game. The backup takes the main file's game if it was missing or lost
        // to it within one identity, so "equal dates" ends with 1. A backup that won, or that
        // holds another game, is left as it was.
        int GemsInBackupAfterwards;
        /// The gems of what was kept as the main file's and the backup's "*.replaced", before another game took the
        /// file's place.
        std::pair<int, int> Replaced{-1, -1};
    };
    // Of one game, the copy that was played for longer is the later, whatever the dates say: a clock that ran ahead
    // once and was put right must not hide what came after.
    const Case cases[] = {
        {"first start", {}, {}, {}, 0, -1},
        {"no backup", Saved{1}, {}, {}, 1, 1},
        {"no main file", {}, Saved{2}, {}, 2, 2},
        {"two identities", Saved{1}, Saved{2, "other", 5}, {}, 1, 2, {-1, 2}},
        {"later backup", Saved{1}, Saved{2, "mine", 55}, {}, 2, 2},
        {"equal dates", Saved{1}, Saved{2}, {}, 1, 1},
        {"backup played for longer", Saved{1}, Saved{2, "mine", 65, 101}, {}, 2, 2},
        {"later backup played for less", Saved{1}, Saved{2, "mine", 1, 99}, {}, 1, 1},
        {"later cloud", Saved{1}, {}, Saved{3, "mine", 59}, 3, 1},
        {"cloud of the same date", Saved{1}, {}, Saved{3, "mine", 60}, 1, 1},
        {"earlier cloud played for longer", Saved{1}, {}, Saved{3, "mine", 999, 101}, 3, 1},
        {"later cloud played for less", Saved{1}, {}, Saved{3, "mine", 1, 99}, 1, 1},
        {"other game played for longer", Saved{1}, {}, Saved{3, "other", 999, 101}, 3, 1, {1, 1}},
        {"other game played as long", Saved{1}, {}, Saved{3, "other", 1, 100}, 1, 1},
        {"new device", {}, {}, Saved{3}, 3, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        StartOver();
        for (const auto& [file, game] :
             {std::pair(Main, test.InMain), {Backup, test.InBackup}, {Cloud, test.InCloud}}) {
            if (game) {
                Plant(file, *game);
            }
        }
        ASSERT_TRUE(Load());
        EXPECT_EQ(Gems(), test.Gems);
        // Loading does not write the main file, even when another copy won: it still holds its own
        // gem, or is still absent.
        EXPECT_EQ(GemsIn(Main), test.InMain ? 1 : -1);
        EXPECT_EQ(GemsIn(Backup), test.GemsInBackupAfterwards);
        EXPECT_EQ(std::pair(GemsIn(std::string(Main) + ".replaced"), GemsIn(std::string(Backup) + ".replaced")),
                  test.Replaced);
        if (test.Replaced.first > 0) {
            EXPECT_THAT(Problems(),
                        HasSubstr("is kept as saved.data.zelt.replaced and saved.data_backup.zelt.replaced"));
        } else if (test.Replaced.second > 0) {
            EXPECT_THAT(Problems(), HasSubstr("It is kept as saved.data_backup.zelt.replaced."));
        } else {
            // Nothing may be logged otherwise, not even when the cloud's other game loses, as in
            // "other game played as long".
            EXPECT_EQ(Problems(), "");
        }
    }
}

TEST_F(Loading, WaitsOnlySoLongForTheCloud) {
    using Services::LocalGameServices;
    struct Case {
        Services::Conduct LocalGameServices::*Request;
        Services::Conduct Conduct;
        double Seconds;
        int Gems;
    };
    // A result of 3 means that the cloud answered in time, and 1 that the load went on with the
    // main file. A slow sign-in is waited for, a silent one is given up after 5 seconds and a
    // silent read after 10, while an outright failure costs no time.
    const Case cases[] = {
        {&LocalGameServices::SigningIn, {}, 0, 3},
        {&LocalGameServices::SigningIn, {.DelaySeconds = 2.5}, 3, 3},
        {&LocalGameServices::SigningIn, {.NeverAnswers = true}, 5, 1},
        {&LocalGameServices::Opening, {.Fails = true}, 0, 1},
        {&LocalGameServices::Reading, {.NeverAnswers = true}, 10, 1},
    };
    // Planted once for all the cases, which works because a load leaves the main file alone. The
    // cloud's copy has the same play time and a later date, so it wins whenever it is heard.
    Plant(Main, {1});
    Plant(Cloud, {3, "mine", 1});
    for (const Case& test : cases) {
        Restart();
        Account().*test.Request = test.Conduct;
        ASSERT_TRUE(Load());
        EXPECT_NEAR(Engine::Clock::Current().Seconds(), test.Seconds, 0.2);
        EXPECT_EQ(Gems(), test.Gems);
    }
}

TEST_F(Loading, KeepsEveryDamagedFileOnce) {
    Plant(Backup, {2});
    // The repeated text is reported again but gets no second copy, and an empty file is not
    // reported as damaged at all.
    for (const char* text : {"first", "first", "", "second"}) {
        Data.Write(Main, text);
        ASSERT_TRUE(ReloadWithoutCloud());
        EXPECT_EQ(Gems(), 2);
        EXPECT_EQ(Problems().find(".damaged") != std::string::npos, *text != '\0');
    }
    App().Quit();

    // The four are the main file, the backup and the two kept texts. Quitting has replaced the
    // damaged main file with the backup's game.
    auto files = Snapshot();
    EXPECT_EQ(files.size(), 4U);
    EXPECT_EQ(files["saved.data.zelt.damaged"], "first");
    EXPECT_EQ(files["saved.data.zelt.damaged.2"], "second");
    EXPECT_EQ(GemsIn(Main), 2);
}

TEST_F(Loading, KeepsADamagedCloudCopyOnceBeforeItIsWrittenOver) {
    // At first every copy is damaged, and a new game begins.
    Data.Write(Main, "main");
    Data.Write(Backup, "backup");
    for (const auto& [text, keptAs] :
         {std::pair("first", "save_data.damaged"), {"first", ""}, {"second", "save_data.damaged.2"}}) {
        SCOPED_TRACE(keptAs);
        // Written anew in each round, since the autosave of the round before has put a sound game
        // there.
        Data.Write(Cloud, text);
        Restart();
        ASSERT_TRUE(Load());
        Autosave();
        EXPECT_EQ(GemsIn(Cloud), 0);
        if (*keptAs != '\0') {
            EXPECT_THAT(Problems(),
                        HasSubstr(fmt::format("The cloud copy save_data is damaged. It is kept as {}.", keptAs)));
        } else {
            // Unlike a local file, a cloud text that was already kept is not even reported again.
            EXPECT_EQ(Problems(), "");
        }
    }
    auto files = Snapshot();
    EXPECT_EQ(files["cloud/save_data.damaged"], "first");
    EXPECT_EQ(files["cloud/save_data.damaged.2"], "second");
    EXPECT_EQ(files.count("cloud/save_data.damaged.3"), 0U);
    EXPECT_EQ(files["saved.data.zelt.damaged"], "main");
}

TEST_F(Loading, DamagedFileThatCannotBeKeptIsNotOverwritten) {
    Data.Write(Main, "under another cipher");
    Data.Write(Backup, "and so is this");
    Engine::Files::Current().SetStepHook([](Engine::FileStep, const std::string& path) {
        if (path.ends_with(".damaged")) {
            throw Engine::Error("No room");
        }
    });
    ASSERT_TRUE(Load());
    Autosave();
    EXPECT_EQ(Snapshot()[Main], "under another cipher");
    EXPECT_EQ(Snapshot()[Backup], "and so is this");

    // With the fault gone, quitting has to try the copies again and may only then write over the
    // originals.
    Engine::Files::Current().SetStepHook({});
    App().Quit();
    EXPECT_EQ(App().Failure(), std::nullopt);
    EXPECT_EQ(Snapshot()["saved.data.zelt.damaged"], "under another cipher");
    EXPECT_EQ(Snapshot()["saved.data_backup.zelt.damaged"], "and so is this");
}

TEST_F(Loading, UnreadableFileGivesWayToAGoodCopyAndIsKept) {
    for (const auto& [unreadable, good] : {std::pair(Main, Backup), {Backup, Main}, {Main, Cloud}}) {
        SCOPED_TRACE(good);
        StartOver();
        Plant(unreadable, {1});
        Plant(good, {2});
        MakeUnreadable(unreadable);
        ASSERT_TRUE(Load());
        EXPECT_EQ(Gems(), 2);
        App().Quit();
        EXPECT_EQ(App().Failure(), std::nullopt);
        EXPECT_EQ(GemsIn(unreadable), 2);
        // The old game with 1 gem was put aside whole, though the hook makes reading it fail.
        EXPECT_EQ(GemsIn(unreadable + std::string(".damaged")), 1);
    }
}

TEST_F(Loading, UnreadableFileWithoutAGoodCopyEndsTheRunAndTouchesNothing) {
    for (const auto& [unreadable, other] : {std::pair(Main, Backup), {Backup, Main}}) {
        StartOver();
        std::filesystem::create_directory(Data / unreadable);
        Data.Write(other, "damaged");
        const auto before = Snapshot();
        EXPECT_FALSE(Load());
        EXPECT_THAT(App().Failure().value_or(""), HasSubstr(Data / unreadable));
        // The state never loaded, so neither of these may save: it would write over files that
        // might still be recovered.
        Away(10);
        App().Quit();
        EXPECT_EQ(Snapshot(), before);
    }
}

} // namespace
