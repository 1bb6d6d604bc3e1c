/*
 * Plays short sessions against planted save files and reads back how many gems the main, backup
 * and cloud copies hold afterwards. Files are planted before the load, because the load settles
 * which game goes on; the gems are then changed in the running game, so a count in a file tells
 * which moment was saved. Autosave, pause and quit do the saving, with file writes or cloud
 * requests made to fail in between. Tests that loop over cases call StartOver and plant again,
 * since SetUp runs by itself just once per test.
 */
#include "Drive/LateGame.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/Saving/AesEncryption.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "SavingRun.h"
#include "Scenes/Scenes.h"
#include "Support/SampleSaves.h"
#include "Zelt/GooglePlay/GooglePlayServices.h"

#include <gmock/gmock.h>

namespace {

using Game::Core::Saving::SaveLoadDataConvertor::GetText;
using testing::HasSubstr;

class Saving : public SavingRun {
protected:
    void SetUp() override {
        Plant(Main, {1});
        Plant(Backup, {1});
    }

    static void FailWrites(bool isFailing) {
        Engine::Files::Current().SetStepHook([isFailing](Engine::FileStep step, const std::string& path) {
            // The error comes when a write has got as far as its flush; other steps go through.
            // Calling this again with false puts in a hook that lets the flush pass too.
            if (isFailing && step == Engine::FileStep::Flush) {
                throw Engine::Error("Cannot write {}", path);
            }
        });
    }

    /// Up to and including the frame in which the first autosave begins.
    void RunIntoAutosave() {
        // The frame that loaded the state has counted a sixtieth of a second, and 15 seconds are not yet enough.
        for (int i = 0; i < 59; ++i) {
            Frame(0.25F);
        }
        // 1/60 + 59 * 0.25 + 0.2 is 14.967 seconds, still short of 15, so the main file must be
        // untouched. The 0.05 after it makes 15.017 and starts the autosave.
        Frame(0.2F);
        EXPECT_EQ(GemsIn(Main), 1);
        Frame(0.05F);
    }
};

TEST_F(Saving, AutosaveWritesTheMainFileAndThenTheCloud) {
    ASSERT_TRUE(Load());
    SetGems(2);
    RunIntoAutosave();
    EXPECT_EQ(GemsIn(Main), 2);
    EXPECT_EQ(GemsIn(Cloud), -1);
    // The cloud copy follows some frames after the main file. The backup has no part in an
    // autosave and keeps its 1.
    Frames(3);
    EXPECT_EQ(GemsIn(Cloud), 2);
    EXPECT_EQ(GemsIn(Backup), 1);
    EXPECT_EQ(Snapshot()["cloud/save_data.metadata.json"],
              R"({"PlayedSeconds":820584015,"Description":"Saved game at 2026-01-01 12:00:15"})");
}

TEST_F(Saving, FailedAutosaveIsLoggedAndTheNextOneComes) {
    ASSERT_TRUE(Load());
    SetGems(2);
    FailWrites(true);
    Autosave();
    EXPECT_THAT(Problems(), HasSubstr(Data / Main));
    FailWrites(false);
    // As many frames as took a good autosave to the cloud in the test above. A save that failed on
    // the main file must not be passed on.
    Frames(3);
    EXPECT_EQ(GemsIn(Cloud), -1);
    Autosave();
    EXPECT_EQ(GemsIn(Main), 2);
}

TEST_F(Saving, AFailedSaveClaimsNoEarlierOneThatIsNotThere) {
    struct Case {
        const char* Name;
        std::optional<Saved> InLocalFiles, InCloud;
        const char* Tells;
    };
    // A file on the disk counts as an earlier save if it belongs to the game being played. In the
    // third case the cloud's game is the one that goes on, and the local files hold another.
    const Case cases[] = {
        {"a game saved before", Saved{1}, {}, "The earlier save is intact"},
        {"a new game", {}, {}, "There is no earlier save of it on this device"},
        {"the cloud's game in place of the local one", Saved{1}, Saved{3, "other", 60, 999},
         "There is no earlier save of it on this device"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        StartOver();
        for (const auto& [file, game] :
             {std::pair(Main, test.InLocalFiles), {Backup, test.InLocalFiles}, {Cloud, test.InCloud}}) {
            if (game) {
                Plant(file, *game);
            }
        }
        ASSERT_TRUE(Load());
        FailWrites(true);
        Autosave();
        EXPECT_THAT(Problems(), HasSubstr(test.Tells));
        App().Quit();
        EXPECT_THAT(App().Failure().value_or(""), HasSubstr(test.Tells));
    }
}

TEST_F(Saving, QuitFinishesARunningAutosaveAndSavesEverywhere) {
    ASSERT_TRUE(Load());
    RunIntoAutosave();
    // Set after the autosave has begun with 1 gem. A quit that merely waited for it, or let it
    // finish after its own writes, would leave a 1 in some file.
    SetGems(2);
    App().Quit();
    EXPECT_THAT((std::array{GemsIn(Main), GemsIn(Backup), GemsIn(Cloud)}), testing::Each(2));
}

TEST_F(Saving, QuitDuringAPauseKeepsThePausesDate) {
    enum class Pause { Saves, Fails, MeetsAnAutosave };
    for (const Pause pause : {Pause::Saves, Pause::Fails, Pause::MeetsAnAutosave}) {
        SCOPED_TRACE(static_cast<int>(pause));
        StartOver();
        SetUp();
        ASSERT_TRUE(Load());
        if (pause == Pause::MeetsAnAutosave) {
            RunIntoAutosave();
        }
        SetGems(2);
        FailWrites(false);
        FailWrites(pause == Pause::Fails);
        const std::int64_t pausedAt = Engine::ToFileTime(WallClock.Now());
        App().SetPaused(true);
        // A pause that meets a running autosave does not get to the backup, and that is not a
        // problem to report.
        EXPECT_EQ(GemsIn(Backup), pause == Pause::Saves ? 2 : 1);
        EXPECT_EQ(Problems().empty(), pause != Pause::Fails);

        FailWrites(false);
        // An hour goes by in the pause. A quit that stamped the file with its own time would be
        // 3600 seconds off pausedAt.
        WallClock.Advance(3600);
        App().Quit();
        EXPECT_EQ(App().Failure(), std::nullopt);
        EXPECT_EQ(GemsIn(Main), 2);
        EXPECT_EQ(RecordIn(Main).value().SystemInfo.DateSaved, pausedAt);
    }
}

TEST_F(Saving, QuitAfterAPauseSavesAgainAndFailsIfItCannot) {
    ASSERT_TRUE(Load());
    SetGems(2);
    // This pause saves 2 gems. The third comes later, so the quit may not rely on that save: it
    // has to write again, report that it could not, and leave the 2 in place.
    Away(60);
    SetGems(3);
    FailWrites(true);
    App().Quit();
    EXPECT_THAT(App().Failure().value_or(""), HasSubstr(Data / Main));
    EXPECT_EQ(GemsIn(Main), 2);
}

TEST_F(Saving, PauseAndQuitStoreTheRunningGameWhateverTheFilesHeld) {
    struct Case {
        const char* Name;
        Saved InMain, InBackup;
        std::optional<Saved> InCloud;
        /// Between the load and the quit.
        double ClockMoves = 0;
    };
    // Which game to go on with is settled at the start, and no date of a file that lost there undoes that later.
    const Case cases[] = {
        {"a clock that is set back", {1}, {1}, {}, -2 * 3600.0},
        {"the cloud's longer game, where the local one was saved with the clock ahead",
         {1, "mine", -600},
         {1, "mine", -600},
         Saved{7, "other", 60, 1000}},
        {"a main file of another game than the backup, which was saved with the clock ahead", {1}, {5, "other", -600}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        StartOver();
        Plant(Main, test.InMain);
        Plant(Backup, test.InBackup);
        if (test.InCloud) {
            Plant(Cloud, *test.InCloud);
        }
        Account().Committing.Fails = true;
        ASSERT_TRUE(Load());
        const int gems = Gems() + 80;
        SetGems(gems);
        Away(60);
        // In the first case the quit comes nearly two hours before the pause's save by the clock,
        // and must replace it all the same.
        WallClock.Advance(test.ClockMoves);
        App().Quit();
        EXPECT_EQ(GemsIn(Main), gems);
        EXPECT_EQ(GemsIn(Backup), gems);
        ASSERT_TRUE(ReloadWithoutCloud());
        EXPECT_EQ(Gems(), gems);
    }
}

TEST_F(Saving, CloudCopyThatWasMissedAtStartIsReadBeforeItIsWritten) {
    using Services::LocalGameServices;
    // The number after each save is what the cloud must hold once it has been read. For the same
    // game the date decides: 59 minutes ago is newer than the local save and stays, 61 is older
    // and gives way. For another game the fourth value decides, 101 against 100, whatever the
    // date: the one from 999 minutes ago stays and the one from 1 minute ago goes.
    const std::pair<Saved, int> clouds[] = {
        {{7, "other", 999, 101}, 7}, {{7, "mine", 59}, 7}, {{7, "other", 1, 100}, 2}, {{7, "mine", 61}, 2}};
    for (const auto request : {&LocalGameServices::SigningIn, &LocalGameServices::Reading}) {
        for (const auto& [cloud, gemsAfterwards] : clouds) {
            SCOPED_TRACE(cloud.MinutesAgo);
            StartOver();
            SetUp();
            Plant(Cloud, cloud);
            (Account().*request).Fails = true;
            ASSERT_TRUE(Load());
            SetGems(2);
            Autosave();
            // A cloud copy that could not be read yet must not be written over, even though the
            // local save succeeds.
            EXPECT_EQ(GemsIn(Cloud), 7);

            (Account().*request).Fails = false;
            Zelt::GooglePlay::GooglePlayServices::Instance().Connect();
            Autosave();
            EXPECT_EQ(GemsIn(Cloud), gemsAfterwards);
            App().Quit();
            EXPECT_EQ(GemsIn(Cloud), gemsAfterwards);
            EXPECT_EQ(GemsIn(Main), 2);
        }
    }
}

TEST_F(Saving, OverlappingCloudSavesWriteTheNewestText) {
    using enum Zelt::Saving::SaveLoadState;
    Zelt::GooglePlay::CloudSave store(Account());
    std::vector<Zelt::Saving::SaveLoadState> answers;
    const auto listening = store.Saved.Subscribe([&](Zelt::Saving::SaveLoadState state) { answers.push_back(state); });
    store.Save("signed out");
    store.SetState(true);
    // The older save opens after 2 seconds and the newer after 1, so the older is the last to get
    // its turn. Its text must not replace the newer one, though both answer Success.
    Account().Opening.DelaySeconds = 2;
    store.Save("older, and slower");
    Account().Opening.DelaySeconds = 1;
    store.Save("newer");
    Wait(3);
    Account().Committing.Fails = true;
    store.Save("refused");
    Wait(3);
    EXPECT_EQ(Snapshot()[Cloud], "newer");
    EXPECT_THAT(answers, testing::ElementsAre(AuthenticationError, Success, Success, WrittenError));
}

/// Without the save date, the play time and the end dates of idle timers, which are the moment of loading.
std::string Timeless(std::string json) {
    // The false in front of "EndDate" belongs to the search text, so an end date that follows a
    // true is still compared.
    for (const std::string_view key : {R"("DateSaved":)", R"("TotalPlayTime":)", R"(false,"EndDate":)"}) {
        for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at)) {
            // Moving past the key lets the next search go on behind it. The value ends at the
            // first comma or brace: "DateSaved":12,"A":1 becomes "DateSaved":,"A":1.
            at += key.size();
            json.erase(at, json.find_first_of(",}", at) - at);
        }
    }
    return json;
}

TEST_F(Saving, LoadThenSaveChangesOnlyDatesAndPlayTime) {
    const auto loadAndSave = [this](const std::string& json) {
        StartOver();
        Data.Write(Main, Game::Core::Saving::AesEncryption::Encrypt(json));
        // The quit finishes the load, so that no frame passes in which a service could go on.
        Root().Spawn("Services", Scenes::AddGameState);
        App().Quit();
        return GetText(RecordIn(Main).value(), false);
    };
    // A new or converted record lists only some of what there is, and its first save fills in the rest.
    const std::string converted = loadAndSave(Support::SampleSave("first-version.json"));
    EXPECT_THAT(converted, HasSubstr(R"({"Id":8,"Improvement":{"Id":1,"Upgrade":{"Level":1,)"));
    EXPECT_EQ(Gems(), 12);
    // These texts already list everything, so another load and save must give them back unchanged
    // apart from what Timeless drops.
    for (const std::string& json : {loadAndSave(""), GetText(Drive::LateGame(), false), converted}) {
        EXPECT_EQ(Timeless(loadAndSave(json)), Timeless(json));
    }
}

} // namespace
