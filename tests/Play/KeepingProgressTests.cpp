/*
 * Plays whole games over a real data folder and a wall clock that the tests move by hand, then
 * checks what the next start brings back. A case plants or plays a state, takes the game down,
 * changes the clock or the files, and reads the game's singletons again once Ready has returned.
 * Quit before Restart is an orderly end; Restart alone stands for a kill, so nothing that a quit
 * would save can be counted on. The TwoGames cases need two games at once, so they fork and keep
 * the two processes in step over pipes.
 */
#include "Engine/Interface/Text.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Services/LocalAds.h"
#include "Services/Reminders.h"
#include "Support/PlayTest.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

// What an honest player has earned or paid for outlasts a wrong clock, a kill, a quit at an awkward moment and odd
// things in place of the save.

namespace {

namespace fs = std::filesystem;
using Game::Core::World::GameCurrency;
using Game::Purchasing::Purchases;
using Names = std::vector<std::string>;
using testing::HasSubstr;

// The prefixes end in a slash, so a case appends the rest of the path directly.
const std::string Shelves = "Windows/StoreWindow/Panel/Body/List/Content/";
const std::string Payment = "Overlay/PaymentWindow/Panel/Body/Answers/";
const std::string DoubleProfit = "Windows/TemporaryMoneyBonusWindow/Panel/Body/";
const std::string Offline = "Windows/OfflineEarningsWindow/Panel/Body/";

class KeepingProgress : public Support::PlayTest {
protected:
    // The half second after the tap lets what it opens appear before the next step looks for it.
    // Where an ad is started, the cases use Tap alone, so that the next step meets it still
    // running.
    void Press(const std::string& path) {
        Tap(path);
        Wait(0.5);
    }

    /// Quits, lets that much time pass and starts again.
    void ComeBackAfterQuitting(double seconds) {
        // The clock moves while no game is running, so the new run can learn of the gap only by
        // comparing its clock with what was saved. A negative number puts the clock back.
        Quit();
        WallClock().Advance(seconds);
        Restart();
        Ready();
    }

    // Asks the singleton anew at each call, so after a restart it gives the balance of the new
    // run.
    static int Gems() { return GameCurrency::Instance().Gems.Value(); }
    // Neither lookup is checked, so the element must be on the screen: let the window open first.
    static std::string TextOf(const std::string& path) { return Find(path).Find<Engine::Text>()->Value(); }
    static double LeftOfDoubleProfit() {
        return Game::Core::GameInfo::Instance().Purchases().AdsBonuses.TemporaryMoneyBonus.Timer.LeftTime();
    }
    /// The offline earnings for that many minutes away, at the usual half rate.
    static double MoneyFor(double minutes) {
        // The half rate is taken off the time: 20 minutes away are paid as 10 minutes of full
        // profit.
        return Game::Purchasing::Reward::RewardAccrual::Instance().MoneyProfitCalculator().Calculate(minutes / 2);
    }
};

TEST_F(KeepingProgress, AClockThatRanAheadForARunHidesNoRunAfterIt) {
    constexpr double Year = 365 * 24 * 3600.0;
    ReadyWithoutTutorial();
    WallClock().Advance(Year);
    // This run lives wholly in the future, so its saves bear times a year ahead of those made once
    // the clock is right.
    ComeBackAfterQuitting(60);
    GameCurrency::Instance().Gems.Add(7);
    // Long enough for an autosave, so future-dated saves exist besides the one made at the quit.
    Wait(16);
    // The clock is put right.
    ComeBackAfterQuitting(-Year);
    EXPECT_EQ(Gems(), 7);
    GameCurrency::Instance().Gems.Add(2);
    // The first pass loads what the corrected run saved, the second what a run after that saved.
    // If the latest clock time alone decided between saves, one from the year ahead could win and
    // bring back 7 instead of 9.
    for (int run = 0; run < 2; ++run) {
        ComeBackAfterQuitting(60);
        EXPECT_EQ(Gems(), 9) << "after the run that was " << (run == 0 ? "put right" : "after it");
    }
}

TEST_F(KeepingProgress, WhatIsPaidForOrWatchedForOutlastsAKillTwoSecondsLater) {
    // IsKept is asked before the kill and again after it, so a purchase that never went through
    // stops at the assertion and is not mistaken for a lost one.
    struct Case {
        const char* Name;
        std::function<void()> Take;
        std::function<bool()> IsKept;
    };
    const Case cases[] = {
        {"a manager",
         [this] {
             Press("Hud/BottomBar/Store");
             Press(Shelves + "Managers/Items/Manager2/Body/Action/Buy");
             Press(Payment + "Confirm");
         },
         [] { return Purchases::Instance().Managers.GetItem(2)->IsPurchased(); }},
        {"a chest",
         [this] {
             Press("Hud/BottomBar/Store");
             Press(Shelves + "Chests/Paid/Chest2/Buy");
         },
         [] { return GameCurrency::Instance().TrustEmblems.Value() == 28; }},
        {"double profit for an ad",
         [this] {
             Press("Hud/Sides/Left/DoubleProfit");
             // Tap, not Press: the ad is to be watched straight from the tap.
             Tap(DoubleProfit + "Ad/Watch");
             WatchAd();
         },
         [] { return LeftOfDoubleProfit() > 1100; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new record for each case, so that nothing bought in the one before can satisfy the
        // check. The 300 gems pay for the purchases.
        auto record = Drive::NewGameWithoutTutorial();
        record.World.Currency.Gems = 300;
        ReadyFrom(record);
        test.Take();
        ASSERT_TRUE(test.IsKept());
        // Two seconds is well short of the 16 that other cases allow for an autosave, so the
        // purchase has to be saved on its own account.
        Wait(2);
        // There is no Quit before this, which is what makes it a kill.
        Restart();
        Ready();
        EXPECT_TRUE(test.IsKept());
        Quit();
        // Leaves the new game not yet ready, because the next pass plants its own record and
        // readies it through ReadyFrom.
        Restart();
    }
}

TEST_F(KeepingProgress, OfflineEarningsLeftUnpaidAtAQuitAreOfferedAgainAndPaidOnce) {
    ReadyWithoutTutorial();
    // Once before the offer has come, and once while it is on the screen.
    ComeBackAfterQuitting(600);
    // No wait comes before this quit, so the first offer has not opened yet. Its 600 seconds are
    // still owed and join these 300: 900 seconds, shown as 15m : 00s.
    ComeBackAfterQuitting(300);
    Wait(0.5);
    EXPECT_EQ(TextOf(Offline + "Time/Heading/Away"), "15m : 00s");
    // Now the offer is open but not collected. The 15 minutes stay owed and 5 more join them,
    // which makes 20.
    ComeBackAfterQuitting(300);
    Wait(0.5);
    EXPECT_EQ(TextOf(Offline + "Time/Heading/Away"), "20m : 00s");
    const double expected = MoneyFor(20);
    EXPECT_EQ(TextOf(Offline + "Prizes/Money/Amount"), Zelt::ScientificNotation::ToScnString(expected, 0));
    // The payment is measured as a difference, so the balance held before it does not matter.
    const double before = GameCurrency::Instance().Money.Value();
    Press(Offline + "Collect");
    EXPECT_NEAR(GameCurrency::Instance().Money.Value() - before, expected, 0.01);

    // A kill right after collecting: the payment and the end of the debt must both be saved by
    // now, or the offer would open again and the list of windows would not be empty.
    Restart();
    Ready();
    Wait(0.5);
    EXPECT_EQ(TakeReport().Windows, Names());
}

TEST_F(KeepingProgress, OfflineEarningsOwedOutlastAClockThatRanAheadAndWasPutRight) {
    constexpr double Day = 24 * 3600.0;
    ReadyWithoutTutorial();
    ComeBackAfterQuitting(600);
    Wait(0.5);
    EXPECT_EQ(TextOf(Offline + "Time/Heading/Away"), "10m : 00s");
    // The clock runs a day ahead, the player quits on the offer, and the clock is put right.
    WallClock().Advance(Day);
    // The day forward and the day back cancel out, so the save seems to come from the future. The
    // 10 minutes already owed must neither grow by a day nor vanish.
    ComeBackAfterQuitting(-Day);
    Wait(0.5);
    // An assertion, because the lines below look inside this window and cannot do so if it did not
    // open.
    ASSERT_EQ(TakeReport().Windows, Names{"OfflineEarningsWindow"});
    EXPECT_EQ(TextOf(Offline + "Time/Heading/Away"), "10m : 00s");
    const double before = GameCurrency::Instance().Money.Value();
    Press(Offline + "Collect");
    EXPECT_NEAR(GameCurrency::Instance().Money.Value() - before, MoneyFor(10), 0.01);
}

TEST_F(KeepingProgress, TimersStartedWithTheClockFarAheadRunNoLongerThanTheirLengthOnceItIsPutRight) {
    // This is 2,333,664,000 seconds, more than the 2,147,483,647 that a signed 32-bit integer
    // holds, so a time difference squeezed into one would fail too. The constant itself is sound:
    // the integer product reaches only 648,240 before the last factor makes it a double.
    constexpr double Years = 74 * 365 * 24 * 3600.0;
    using Zelt::Time::Timer::TimeTimer;
    // Timer is a function and not a reference because the restart replaces the game's objects; it
    // has to find the timer of the present run. Length is in seconds.
    struct Timed {
        const char* Name;
        std::function<const TimeTimer&()> Timer;
        int Length;
    };
    const auto car = [] {
        return Game::Core::World::WorldState::Instance().Building.DeliveryCars.StandartGroup.GetItem(1);
    };
    // The return type is spelled out to give a reference. A plain lambda would return by value,
    // and the purchases below would act on a copy.
    const auto chest = []() -> auto& { return Purchases::Instance().Chests.FreeChestOffer; };
    ReadyWithoutTutorial();
    const Timed timers[] = {
        {"a delivery car", [&car]() -> auto& { return car()->DeliveryTimer; }, car()->Config.DeliveryTime},
        {"the ad chest", [&chest]() -> auto& { return chest().AdsPauseTimer; }, chest().Config.AdsPauseInSeconds},
        {"the free chest", [&chest]() -> auto& { return chest().FreePauseTime; }, chest().Config.FreePauseInSeconds},
        {"double profit", []() -> auto& { return Purchases::Instance().AdsBonuses.TemporaryMoneyBonus.Timer; }, 1200},
    };
    // The clock jumps before the timers start, so their ends lie 74 years off. Taken at face value
    // after the clock is put right, they would have those years left besides their own length.
    WallClock().Advance(Years);
    car()->Purchase();
    car()->Send();
    chest().AdsPurchase();
    chest().FreePurchase();
    Purchases::Instance().AdsBonuses.TemporaryMoneyBonus.Activate();
    Wait(1);
    ComeBackAfterQuitting(-Years);
    for (const Timed& timed : timers) {
        SCOPED_TRACE(timed.Name);
        EXPECT_TRUE(timed.Timer().IsActive());
        EXPECT_LE(timed.Timer().LeftTime(), timed.Length);
        // With the check above, this leaves a window of five seconds: double profit must have more
        // than 1195 and at most 1200 seconds left. So a timer that was cut short fails as well as
        // one that runs for years.
        EXPECT_GT(timed.Timer().LeftTime(), timed.Length - 5);
    }
}

TEST_F(KeepingProgress, AnAdThatEndsAfterItsWindowHasClosedStillPaysOnce) {
    auto& ads = Services::LocalAds::Current();
    for (Services::LocalAdNetwork* network :
         std::initializer_list<Services::LocalAdNetwork*>{&ads.Sticky, &ads.Adaptive, &ads.Placement}) {
        // The delay keeps the ad running long enough for Back to close the window first. All three
        // networks get it, so it does not matter which one shows the ad.
        network->Showing.DelaySeconds = 3;
    }
    ReadyWithoutTutorial();
    Press("Hud/Sides/Left/DoubleProfit");
    Tap(DoubleProfit + "Ad/Watch");
    Back();
    Wait(0.5);
    EXPECT_EQ(TakeReport().Windows, Names());
    WatchAd();
    Wait(0.5);
    EXPECT_NEAR(LeftOfDoubleProfit(), 1200, 10);

    // The offline earnings, paid once when the window closed, are doubled when the ad ends.
    ComeBackAfterQuitting(600);
    Wait(0.5);
    const double before = GameCurrency::Instance().Money.Value();
    Tap(Offline + "Offers/Double/Watch");
    Back();
    // Checked before the ad has ended: closing the window has paid the plain amount.
    EXPECT_NEAR(GameCurrency::Instance().Money.Value() - before, MoneyFor(10), 0.01);
    WatchAd();
    Wait(0.5);
    // The ad adds the same amount once more. Counted from before either payment, the sum is twice
    // the plain one; paying the doubled sum on top would make it three times.
    EXPECT_NEAR(GameCurrency::Instance().Money.Value() - before, 2 * MoneyFor(10), 0.01);
}

TEST_F(KeepingProgress, AQuitSchedulesTheRemindersFromThen) {
    ReadyWithoutTutorial();
    WallClock().Advance(1800);
    Quit();
    const auto stored = Engine::FromJson<Services::ReminderSchedule>(
        Engine::ReadFile(Services::LocalReminders::Current().File()).value());
    ASSERT_FALSE(stored.Reminders.empty());
    const std::chrono::sys_seconds first{std::chrono::seconds(stored.Reminders.front().FireTime)};
    // Two hours from the quit, within a minute. Reminders counted from the start of the run would
    // come out 1800 seconds short, far outside that margin.
    EXPECT_NEAR(Engine::SecondsBetween(Engine::Now(), first), 2 * 3600, 60);
}

TEST_F(KeepingProgress, APipeAnEndlessDeviceOrAHugeFileInPlaceOfTheSaveGivesWayToTheBackup) {
    const std::string main = Data() / "saved.data.zelt";
    // None of these can simply be read to the end: a pipe without a writer blocks, the device
    // never runs out, and the file is a gigabyte long.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&main] { ASSERT_EQ(::mkfifo(main.c_str(), 0600), 0); }},
        {"an endless device", [&main] { fs::create_symlink("/dev/zero", main); }},
        {"a huge file",
         [this, &main] {
             // The empty file comes first because resize_file needs one that exists. Growing it
             // sets the length without writing a gigabyte of data.
             Data().Write("saved.data.zelt", "");
             fs::resize_file(main, 1LL << 30);
         }},
    };
    ExpectsWarnings = true;
    for (const auto& [name, replace] : cases) {
        SCOPED_TRACE(name);
        auto record = Drive::NewGameWithoutTutorial();
        record.World.Currency.Gems = 5;
        PlantSave(record);
        // The path must be free before the replacement, since mkfifo and create_symlink fail on a
        // name that is taken.
        fs::remove(main);
        replace();
        Ready();
        EXPECT_EQ(Gems(), 5);
        EXPECT_LT(TakeReport().Seconds, 4);
        Quit();
        // symlink_status looks at the entry itself and not at what a link leads to. The odd thing
        // must have been moved to the .damaged name and a real save written in its place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(main)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(main + ".damaged")));
        // Left here, it would let the next case pass this check without moving anything.
        fs::remove(main + ".damaged");
        // Each case is a game of its own, which the cloud copy of the one before must not replace.
        fs::remove_all(Data() / "cloud");
        Restart();
    }
}

TEST_F(KeepingProgress, ASideFileOfAnOddKindNeitherStopsTheGameNorLeadsOutOfTheFolder) {
    const Support::TemporaryFolder outside;
    const std::string sideFiles[] = {"reminders.json", "analytics.jsonl", "preferences.json"};
    const std::pair<const char*, std::function<void(const std::string&)>> kinds[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link out of the folder",
         [&outside](const std::string& path) { fs::create_symlink(outside / "file", path); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
    };
    ExpectsWarnings = true;
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        // Written anew for each kind, so the comparison after the quit always starts from known
        // text.
        outside.Write("file", "outside");
        for (const std::string& name : sideFiles) {
            make(Data() / name);
        }
        auto record = Drive::NewGameWithoutTutorial();
        record.World.Currency.Gems = 300;
        ReadyFrom(record);
        Press("Hud/BottomBar/Store");
        // The purchase gives the analytics something to record, as the preference below does for
        // its file, so the game has reason to write to the names that are blocked.
        Press(Shelves + "Managers/Items/Manager2/Body/Action/Buy");
        Press(Payment + "Confirm");
        Engine::Preferences::Current().Set("Odd", 1);
        Quit();

        EXPECT_EQ(Engine::ReadFile(outside / "file"), "outside");
        for (const std::string& name : sideFiles) {
            // Following links would spoil this check: a link left in place leads to a regular file
            // and would pass for one.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Data() / name))) << name;
            EXPECT_TRUE(fs::exists(fs::symlink_status(Data() / (name + ".aside")))) << name;
        }
        EXPECT_THAT(Engine::ReadFile(Data() / "analytics.jsonl").value_or(""), HasSubstr("purchase_manager_2"));
        EXPECT_THAT(Engine::ReadFile(Data() / "preferences.json").value_or(""), HasSubstr("\"Odd\":1"));
        EXPECT_THAT(Engine::ReadFile(Data() / "reminders.json").value_or(""), HasSubstr("generalNotifications"));
        // Each case is a game of its own, which the saves of the one before must not replace.
        for (const auto& entry : fs::directory_iterator(Data().Path())) {
            // Empties the folder but keeps the folder itself. remove_all deletes a link and not
            // its target, so the outside file is not touched.
            fs::remove_all(entry);
        }
        Restart();
    }
}

TEST_F(KeepingProgress, ADataFolderTakenAwayDuringPlayIsMadeAgainAndSavedInto) {
    auto record = Drive::NewGameWithoutTutorial();
    record.World.Currency.Gems = 300;
    ReadyFrom(record);
    // Time for the cloud copy to be made. The assertion after it proves that there was one to
    // lose.
    Wait(16);
    ASSERT_TRUE(fs::exists(Data() / "cloud/save_data"));
    ExpectsWarnings = true;
    fs::remove_all(Data().Path());

    Press("Hud/BottomBar/Store");
    Press(Shelves + "Managers/Items/Manager2/Body/Action/Buy");
    Press(Payment + "Confirm");
    ASSERT_TRUE(Purchases::Instance().Managers.GetItem(2)->IsPurchased());
    Away(60);
    Quit();
    // Exactly one problem is expected, although the game goes on saving after the loss: it is told
    // once and not at each save.
    EXPECT_THAT(Engine::Log::Problems(),
                testing::ElementsAre(testing::StartsWith("The data folder " + Data().Path() + " was taken away")));
    for (const char* file : {"saved.data.zelt", "saved.data_backup.zelt", "cloud/save_data"}) {
        EXPECT_TRUE(fs::is_regular_file(Data() / file)) << file;
    }
    // The cloud copy alone is enough to go on from.
    fs::remove(Data() / "saved.data.zelt");
    fs::remove(Data() / "saved.data_backup.zelt");
    Restart();
    Ready();
    EXPECT_TRUE(Purchases::Instance().Managers.GetItem(2)->IsPurchased());
}

TEST(TwoGames, AreNeverOnOneDataFolderAndAKilledOneLeavesItFree) {
    const Support::TemporaryFolder data;
    // Plays a whole short game and gives back "started" or the error's message. The driver is gone
    // before the lambda returns, so a call that succeeds does not hold the folder against a later
    // one.
    const auto start = [&data] {
        try {
            Drive::Driver game({.DataFolder = data.Path()});
            game.Ready();
            game.Quit();
        } catch (const Engine::Error& error) {
            return std::string(error.what());
        }
        return std::string("started");
    };
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // It goes with this process, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The child must never return into the test runner, so whatever happens in here, it ends
        // in a kill or in _exit.
        try {
            const Drive::Driver game({.DataFolder = data.Path()});
            // The byte tells the parent that the folder is held. Constructing the driver is enough
            // for that; the child then sleeps, holding it, until it is killed.
            if (::write(started[1], "!", 1) == 1) {
                for (;;) {
                    ::pause();
                }
            }
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(started[1]);
    char signal = 0;
    // Blocks until the child is up. The parent has closed its own writing end, so a child that
    // dies early gives an end of file, a read of 0, and not a hang.
    ASSERT_EQ(::read(started[0], &signal, 1), 1) << "the first game did not start";
    EXPECT_EQ(start(), fmt::format("Another game is using the data folder {}. Close it, or name another with "
                                   "--data-dir.",
                                   data.Path()));
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    // SIGKILL ran no destructors in the first game, and waitpid has made sure that it is gone. The
    // hold on the folder must therefore end with the process itself.
    EXPECT_EQ(start(), "started");
    ::close(started[0]);
}

/// The texts of the regular files in a folder and below it, by path.
std::map<std::string, std::string> TextsIn(const std::string& folder) {
    // Writes may still be under way; waiting for them keeps a half-finished file out of the
    // snapshot.
    Engine::Files::Current().WaitUntilIdle();
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            texts[entry.path()] = Engine::ReadFile(entry.path()).value();
        }
    }
    return texts;
}

TEST(TwoGames, AreNeverOnOneDataFolderNorWritesOneThatLostItsFolderIntoAnother) {
    for (const bool isRenamed : {false, true}) {
        SCOPED_TRACE(isRenamed ? "renamed" : "deleted");
        const Support::TemporaryFolder parent;
        const std::string data = parent / "data";
        // One pipe for each direction: the parent's go to the first game, and back from it a byte
        // when it is ready, later followed by its message.
        int toFirst[2];
        int fromFirst[2];
        ASSERT_EQ(::pipe(toFirst), 0);
        ASSERT_EQ(::pipe(fromFirst), 0);
        const pid_t first = ::fork();
        ASSERT_GE(first, 0);
        if (first == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // 1 for a quit that fails, as it must, and then its message follows; 0 for one that does not, 2 for
            // anything else, such as the loss told more than once.
            int status = 2;
            try {
                Drive::Driver game({.DataFolder = data});
                game.Ready();
                game.Wait(16);
                char go = 0;
                // Says that it has played and saved, then sleeps until the parent has taken the
                // folder away and started the second game on the same path.
                if (::write(fromFirst[1], "!", 1) == 1 && ::read(toFirst[0], &go, 1) == 1) {
                    // Two autosaves and the quit.
                    game.Wait(32);
                    // Set only now, so an error from any earlier step leaves 2 and is not taken
                    // for the failing quit.
                    status = 1;
                    try {
                        game.Quit();
                        status = 0;
                    } catch (const Engine::Error&) {
                        // The exception is to be the one telling of the loss. A problem already
                        // logged means that it was told before, which turns the 1 into a 2.
                        if (Engine::Log::ProblemCount() != 0) {
                            status = 2;
                        }
                        // Thrown on so that the driver is destroyed before the outer handler sends
                        // the message.
                        throw;
                    }
                }
            } catch (const Engine::Error& error) {
                const std::string_view message = error.what();
                // The message is sent only for the expected failure; the order of the conditions
                // keeps any other error from writing to the pipe.
                if (status != 1 || ::write(fromFirst[1], message.data(), message.size()) < 0) {
                    status = 2;
                }
            } catch (...) {
                status = 2;
            }
            ::_exit(status);
        }
        char ready = 0;
        ASSERT_EQ(::read(fromFirst[0], &ready, 1), 1) << "the first game did not start";
        // A renamed folder lives on elsewhere with its files, a deleted one does not. In both
        // cases the path is free for the second game to make its own folder there.
        if (isRenamed) {
            fs::rename(data, parent / "elsewhere");
        } else {
            fs::remove_all(data);
        }

        Drive::Driver second({.DataFolder = data});
        second.Ready();
        second.Wait(16);
        // Taken before the first game is let go, so it shows the second game's files untouched by
        // the other.
        const auto secondFiles = TextsIn(data);
        ASSERT_TRUE(secondFiles.contains(data + "/saved.data.zelt"));
        ASSERT_EQ(::write(toFirst[1], "!", 1), 1);
        int status = 0;
        ::waitpid(first, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the first game ended with " << status;
        ::close(fromFirst[1]);
        std::string told;
        std::array<char, 512> block;
        // Ends at the end of the file, which comes because the child has exited and the parent has
        // just closed its own writing end.
        for (ssize_t count; (count = ::read(fromFirst[0], block.data(), block.size())) > 0;) {
            told.append(block.data(), count);
        }
        EXPECT_EQ(told, fmt::format("The game could not be saved. Another game holds the data folder {} since it was "
                                    "taken away from this one, and nothing more of this run is written there.",
                                    data));
        // The first game has tried two autosaves and a quit since the snapshot, while the second
        // was not played on. Any difference would be the first game's writing.
        EXPECT_EQ(TextsIn(data), secondFiles);

        // Read while the second game still runs, to compare with the save that its quit leaves
        // behind.
        const std::string guid = Game::Core::GameInfo::Instance().SystemInfo().Guid;
        second.Quit();
        const auto saved = Game::Core::Saving::SaveLoadDataConvertor::TryGetData(
            Engine::ReadFile(data + "/saved.data.zelt").value_or(""), true);
        // A save that cannot be read gives "none", which fails as a plain mismatch and not as a
        // crash.
        EXPECT_EQ(saved ? saved->SystemInfo.Guid : "none", guid);
        for (const int end : {toFirst[0], toFirst[1], fromFirst[0]}) {
            ::close(end);
        }
    }
}

TEST_F(KeepingProgress, BalancesBelowZeroReadAsZero) {
    auto record = Drive::NewGameWithoutTutorial();
    using Zelt::ScientificNotation::ScientificNotationData;
    record.World.Currency = {.Gems = -5,
                             .Money = ScientificNotationData(-1e6),
                             .Reputation = ScientificNotationData(-1),
                             .TrustEmblems = -3};
    ReadyFrom(record);
    const auto report = TakeReport();
    EXPECT_EQ(report.Gems, 0);
    // Money and reputation are only held to be not negative, since play may have added to them by
    // now; gems and emblems must be exactly zero.
    EXPECT_GE(report.Money, 0);
    EXPECT_GE(report.Reputation, 0);
    EXPECT_EQ(report.TrustEmblems, 0);
}

} // namespace
