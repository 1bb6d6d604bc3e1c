/*
 * Checks the rules of the mall's state on a small set of content: a test loads a fresh game or a
 * Record, buys or waits, and compares the totals that follow. The aliases below all stand for one
 * fixture, so they only group the tests by name. Time moves in three ways: Wait and Frame count as
 * play, Away passes time that play counters leave out, and WallClock.Advance shifts the wall clock
 * alone, backwards too. Reload takes the state through a save into a newly loaded game, and
 * Restart comes before a further Load in the same test.
 */
#include "Engine/Storage/Json.h"
#include "Game/Conditions/UpgradeConditions.h"
#include "SmallMall.h"
#include "Zelt/Initialization/Initializer.h"

#include <functional>
#include <limits>

namespace {

using namespace Game::Conditions;
using Strings = std::vector<std::string>;

using GameRoot = SmallMall;
using RoomStates = SmallMall;
using UpgradeConditions = SmallMall;
using VisitorKinds = SmallMall;
using ExtraIncome = SmallMall;
using MissionGroups = SmallMall;
using WallClockTimers = SmallMall;

// A step registered before the load has to wait for it, and one registered afterwards runs without
// another load. The second Init must change nothing: it neither runs the steps again nor replaces
// the first record.
TEST_F(GameRoot, LoadsOnceAndStartsTheSceneWhicheverComesFirst) {
    struct Step : Zelt::Initialization::IInitiation {
        // A run before the game is loaded adds 100 instead of 1, so a final count of 1 proves the
        // order as well as the number of runs.
        void Init() override { Runs += Info().IsLoaded() ? 1 : 100; }
        int Runs = 0;
    };
    const auto addScene = [](Step& step) {
        auto& initializer = Root().Add<Zelt::Initialization::Initializer>({.Immediate = {&step}});
        Root().Add<Game::Core::GameInfoInitializer>({.Initializer = initializer});
    };
    Root().Add<Zelt::Settings::GameSettings>();
    auto& info = Root().Add<Game::Core::GameInfo>();
    Step early;
    Step late;

    addScene(early);
    EXPECT_EQ(early.Runs, 0);
    info.Init({.SystemInfo = {.Guid = "first"}});
    addScene(late);
    info.Init({.SystemInfo = {.Guid = "second"}});
    Root().Add<Game::Purchasing::Reward::RewardAccrual>({.GameInfo = info});

    EXPECT_EQ(early.Runs, 1);
    EXPECT_EQ(late.Runs, 1);
    EXPECT_EQ(info.SystemInfo().Guid, "first");
    EXPECT_EQ(Rewards().MoneyProfitCalculator().Calculate(9), 90);
}

TEST_F(GameRoot, KeepsAllThatWasPlayedAcrossASave) {
    Load({.SystemInfo = {.Guid = "mine"}, .OfflineEarnings = {.Multiplier = 0.25F, .TimeHours = 2}});
    OpenCafe();
    Counter(1).VisitorCount = 3;
    Counter(1).Timer.Start(12, 4);
    Room(Cafe).Content.VisitorCount = 2;
    Room(Cafe).Administrator.Experience.Add(25, false);
    Kind(2).TrustLevel.Currency.Add(14);
    Kind(2).TrustLevel.TryUpgrade();
    Kind(2).LoyaltyLevel.Level.Set(17);
    Kind(2).LinkedRoomId.SetValue(Cafe);
    Building().RubbishBins.GetItem(6)->Progress.Add(2);
    Currency().Money.Add(2e17);
    Currency().Reputation.Add(12.5);
    Purchases().DisabledAds.Purchase();
    Info().TutorialInfo().SetComplete();
    Info().SystemInfo().OnGameRated();
    const std::string saved = Engine::ToJson(Info().GetStateData());

    Reload();

    // Comparing the whole text covers fields not read below, but it would also pass for a value
    // that was never written to the save; the separate reads catch that. The save date follows the
    // clock, so no time may pass between the two texts.
    EXPECT_EQ(Engine::ToJson(Info().GetStateData()), saved);
    // The cafe alone would give 30 * 5 = 150; the factor of 1.5 comes from what was added beyond
    // OpenCafe and makes it 225.
    EXPECT_EQ(Building().ProfitPerMinute.Value(), 30 * 1.5 * 5);
    EXPECT_EQ(Building().Energy.Costs.Value(), 8);
    EXPECT_EQ(Counter(1).VisitorCount + Room(Cafe).Content.VisitorCount, 5);
    EXPECT_EQ(Counter(1).Timer.GetProgress(), 4.0 / 12);
    EXPECT_EQ(Kind(2).LoyaltyLevel.Level.Value(), 17);
    EXPECT_EQ(Room(Cafe).LinkedVisitorId.Value(), 2);
    EXPECT_EQ(Currency().Money.Value(), 2e17);
    // The record began with 0.25 and 2 hours. The extra 0.5 and 1 hour must be in the sum once,
    // and not again after a reload.
    EXPECT_EQ(Info().OfflineEarnings().Multiplier(), 0.75F);
    EXPECT_EQ(Info().OfflineEarnings().TimeHours(), 3);
    EXPECT_TRUE(Purchases().DisabledAds.IsPurchased() && Info().TutorialInfo().IsTutorialCompleted());
}

TEST_F(GameRoot, PlaysOnFromAbsurdSavedValues) {
    for (const int n : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // About 2.1e307 for either sign: still finite, but within a factor of ten of the largest
        // double, so little arithmetic is needed to leave the range. The float in the record is
        // chosen alike: 2.1e9 * 1e29 is 2.1e38, under the float limit of 3.4e38.
        const double x = n * 1e298;
        const std::int64_t wide = n > 0 ? std::numeric_limits<std::int64_t>::max() : -1;
        const Game::Data::ImprovedStateData item{1, {.Level = n, .UpgradeTimer = {true, wide}}};
        Record record{.SystemInfo = {.TotalPlayTime = wide}, .OfflineEarnings = {static_cast<float>(n) * 1e29F, n}};
        record.World.WorldTime.Value = x;
        record.World.Currency = {.Gems = n, .TrustEmblems = n};
        auto& building = record.World.Building;
        // Besides extreme numbers the list holds entries that contradict each other: the cafe
        // appears twice, and n is no room of the fixture.
        building.Rooms.Content = {{Cafe, item, {{{1, n, {true, x}, item}}}, {n, {item, item}}, {n, x}}, {Cafe}, {n}};
        building.Visitors.Content = {{1, true, {n, n}, n, n}, {2, false, {1, n}, n, n}};
        building.VendingMachines.Content = {{n, n}, {n, 1}};
        record.World.Missions.Groups = {{1, n, {n}}, {2, 1, {n}}};
        record.Purchases.Managers.Managers = {{1, true}, {1, false}};
        record.Purchases.Chests.FreeMissionsChest.CollectedMissionsCounter = n;
        // Drops the game of the pass before. Without it the second record would meet a loaded
        // game, where a further Init is ignored.
        Restart();
        Load(record);

        World().WorldTime.Start();
        for (auto& group : World().Missions) {
            group.SetMission();
            group.Mission.Collect();
        }
        Purchases().Chests.GetItem(1)->Purchase();
        Wait(1.5);
        const auto& offline = Info().OfflineEarnings();
        Currency().Money.Add(Rewards().MoneyProfitCalculator().Calculate(offline.Multiplier() * offline.TimeHours()));

        // The largest n is held at level 5. For the smallest, 1 matches a level held at 0 plus the
        // one step of a timer that ran out long ago.
        EXPECT_EQ(Tables().Upgrade.Level.Value(), n > 0 ? 5 : 1);
        // A saved amount of n is held between 0 and the 5 units a machine can take.
        EXPECT_EQ(Building().VendingMachines.GetItem(n)->Progress.Current(), n > 0 ? 5 : 0);
        // The manager is listed as bought and then as not bought; the second entry must not take
        // the purchase back.
        EXPECT_TRUE(Purchases().Managers.GetItem(1)->IsPurchased());
        // With the play time already at the largest 64-bit value, 1.5 s more must not wrap it
        // round to a negative number.
        EXPECT_GE(Info().SystemInfo().GetStateData().TotalPlayTime, wide);
        EXPECT_NO_THROW(Engine::ToJson(Info().GetStateData()));
    }
}

TEST_F(GameRoot, CountsPlayWithoutLosingAFractionAtEachSave) {
    Load({.SystemInfo = {.DateSaved = 5, .TotalPlayTime = 100}});
    Wait(2.7);
    EXPECT_EQ(Info().GetStateData().SystemInfo.TotalPlayTime, 102);
    Away(1000);
    Wait(1.7);
    const auto saved = Info().GetStateData().SystemInfo;
    // 2.7 + 1.7 = 4.4 s of play, so 104; cutting each stretch to whole seconds by itself would
    // give 100 + 2 + 1 = 103. The 1000 s away are not play.
    EXPECT_EQ(saved.TotalPlayTime, 104);
    EXPECT_EQ(saved.DateSaved, In(0));
    // Taking a state stamps only the copy it returns; the loaded information keeps the date it
    // came with.
    EXPECT_EQ(Info().SystemInfo().DateSaved, 5);
    // A save after each of many purchases, less than a second apart: 4.4 s of play so far, and 0.6 s more each time.
    for (int save = 1; save <= 10; ++save) {
        Wait(0.6);
        // Counted in tenths to keep the expectation in whole numbers: the first save gives 100 +
        // 50 / 10 = 105, the second 100 + 56 / 10 = 105, the last 100 + 104 / 10 = 110.
        EXPECT_EQ(Info().GetStateData().SystemInfo.TotalPlayTime, 100 + (44 + 6 * save) / 10) << save;
    }
}

// The time since the save is added to the seconds still unpaid, 600 + 300 = 900 in the first case.
// A save dated ahead of the clock gives a negative span, which counts as zero, so the 600 stay
// owed.
TEST_F(GameRoot, TimeAwayIsNeverBelowZeroAndTakesNothingThatIsOwed) {
    struct Case {
        double SavedAgo;
        double Owed;
    };
    for (const auto& [savedAgo, owed] : {Case{300, 900}, {0, 600}, {-3600, 600}, {-1e9, 600}}) {
        SCOPED_TRACE(savedAgo);
        Restart();
        Load({.SystemInfo = {.DateSaved = In(-savedAgo)}, .OfflineEarnings = {.UnpaidSeconds = 600}});
        auto& offline = Info().OfflineEarnings();
        EXPECT_EQ(offline.UnpaidSeconds(), owed);
        // The same rule for a direct call: a negative amount is ignored, not subtracted.
        offline.AddUnpaidSeconds(-100);
        EXPECT_EQ(offline.UnpaidSeconds(), owed);
    }
}

// The clock is loaded at 23:59:59, one second of its own time before midnight, so a short run
// crosses both an hour and a minute change.
TEST_F(GameRoot, ClockRunsOnlyOnceStartedAndNotInAPause) {
    Load({.World = {.WorldTime = {86399}}});
    auto& clock = World().WorldTime;
    Strings heard;
    const auto hours = clock.HourChanged.Subscribe([&](int hour) { heard.push_back(fmt::format("hour {}", hour)); });
    const auto minutes = clock.MinuteChanged.Subscribe([&](int it) { heard.push_back(fmt::format("minute {}", it)); });
    Wait(5);
    EXPECT_EQ(clock.GetStateData().Value, 86399);

    clock.Start();
    Away(3600);
    for (int i = 0; i < 12; ++i) {
        Frame(0.25F);
    }
    // Twelve frames make 3 s, in which the clock moves 90 of its own seconds: 86399 + 90 - 86400 =
    // 89. The 5 s before Start and the 3600 s away leave no trace.
    EXPECT_NEAR(clock.GetStateData().Value, 89, 0.01);
    // At midnight the hour is reported before the minute, and minute 1 follows 60 clock seconds
    // later. Starting within 23:59 reports nothing.
    EXPECT_EQ(heard, (Strings{"hour 0", "minute 0", "minute 1"}));
}

// Each step buys one level on top of those before it, so the order of the table matters. Its
// numbers are totals for the whole building, not what the step adds.
TEST_F(RoomStates, NumbersFollowEachPurchase) {
    Load();
    auto& cafe = Room(Cafe);
    const struct {
        Game::Improved::ImprovedState& Item;
        double Profit, Flow;
        int Costs;
        double Generation;
    } steps[] = {
        // A closed room earns, but has no flow and uses no energy.
        {Counter(1), 0, 0, 0, 10},
        {Tables(), 20 * 5, 0, 0, 10},
        {cafe.Improvement, 30 * 5, 5, 8, 10},
        {Counter(2), 30 * 8, 8, 8, 10},
        {Counter(1), 30 * 9, 9, 8, 10},
        {Tables(), 35 * 9, 9, 9, 10},
        {Room(Hall).Improvement, 35 * 9 + 7, 9, 9, 10},
        {Room(Power).Improvement, 35 * 9 + 7, 9, 9, 15},
    };
    // Preset to the state before any purchase. The first two steps leave the costs at 0, so this
    // pair is right for them whether or not the event is raised.
    std::pair<int, double> announced(0, 10);
    const auto energy = Building().Energy.Changed.Subscribe([&](int costs, double made) { announced = {costs, made}; });
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.Item.Upgrade.Upgrade();
        EXPECT_TRUE(step.Item.IsOpen());
        EXPECT_EQ(Building().ProfitPerMinute.Value(), step.Profit);
        EXPECT_EQ(Building().Rooms.FlowPerHour.Value(), step.Flow);
        EXPECT_EQ(announced, std::pair(step.Costs, step.Generation));
    }
    // Six of the eight steps belong to the cafe: its own level once, Counter(1) and the tables
    // twice each, and Counter(2) once.
    EXPECT_EQ(cafe.ImprovedProgress.Value(), 6.0 / 20);
    EXPECT_EQ(cafe.Improvement.Upgrade.UpgradePrice.Value(), 150);
    // 15 made less 9 used leaves 6, and using up the exact remainder is allowed.
    EXPECT_TRUE(Building().Energy.IsEnough(6));
    EXPECT_FALSE(Building().Energy.IsEnough(7));
    EXPECT_FALSE(Room(Power).EnergyCosts.IsExist() || Room(Hall).EnergyCosts.IsExist());
}

TEST_F(RoomStates, SavedUpgradeTimerRaisesTheLevelOnce) {
    Record record;
    // One timer ran out before the load and the other runs out after it, so both ways of finishing
    // an upgrade are covered.
    record.World.Building.Rooms.Content = {{Cafe, {1, {0, {true, In(-5)}}}}, {Hall, {1, {0, {true, In(5)}}}}};
    Load(record);
    EXPECT_TRUE(Room(Cafe).IsOpen());
    EXPECT_FALSE(Room(Hall).IsOpen());
    Away(6);
    EXPECT_TRUE(Room(Hall).IsOpen());
    Reload();
    // A finished timer that was still active in the save would raise its level again at the
    // reload, and the sum would be above 2.
    EXPECT_EQ(Room(Cafe).Improvement.Upgrade.Level.Value() + Room(Hall).Improvement.Upgrade.Level.Value(), 2);
}

TEST_F(UpgradeConditions, UpgradeWaitsForAnotherRoom) {
    Load();
    auto& cafe = Room(Cafe).Improvement.Upgrade;
    auto& hall = Room(Hall).Improvement.Upgrade;
    ImprovedUpgradeCondition condition;
    condition.Set(cafe);
    EXPECT_TRUE(condition.IsCorrect());

    cafe.Level.Set(2);
    hall.Upgrade();
    // With the cafe at 2 the hall must reach 2 as well. The hall's second upgrade is enough to
    // turn the result, without a new Set.
    EXPECT_FALSE(condition.IsCorrect());
    EXPECT_EQ(condition.TargetRoom(), &Room(Hall));
    EXPECT_EQ(condition.TargetLevel(), 2);
    hall.Upgrade();
    EXPECT_TRUE(condition.IsCorrect());

    condition.SetActive(false);
    cafe.Level.Set(5);
    // False because the condition is switched off, not because of the levels: Set switches it on
    // again, and at the same levels it is true.
    EXPECT_FALSE(condition.IsCorrect());
    condition.Set(cafe);
    EXPECT_TRUE(condition.IsCorrect());
}

TEST_F(UpgradeConditions, EnergyIsLookedAtWhenTheItemIsSetOrChanges) {
    Load();
    Counter(1).Upgrade.Upgrade();
    RoomOpenEnergyCostsCondition opening(Building().Energy);
    opening.Set(Room(Cafe));
    // A closed room uses no energy, so opening it has to bring in what was already bought inside:
    // 4 + 1 = 5 of the 10.
    EXPECT_EQ(opening.Value(), 4 + 1);
    EXPECT_TRUE(opening.IsCorrect());

    OpenCafe();
    auto& decor = Room(Cafe).Improvement;
    ImprovedEnergyCostsCondition condition(Building().Energy);
    condition.Set(decor);
    // OpenCafe uses 8 and the next level needs 2, which reaches the limit of 10 exactly and is
    // allowed. After that upgrade nothing is left, and the condition turns false without a new
    // Set.
    EXPECT_EQ(condition.Value(), 2);
    EXPECT_TRUE(condition.IsCorrect());
    decor.Upgrade.Upgrade();
    EXPECT_FALSE(condition.IsCorrect());

    // What needs no energy is never barred, even when the building is over its budget.
    decor.Upgrade.Level.Set(5);
    EXPECT_TRUE(condition.IsCorrect() && condition.Value() == 0);
    condition.Set(Tables());
    EXPECT_FALSE(condition.IsCorrect());
    decor.Upgrade.Upgrade();
    // The condition belongs to the tables now; if it still followed the decor, this upgrade would
    // have replaced their value of 1.
    EXPECT_EQ(condition.Value(), 1);
}

TEST_F(VisitorKinds, StarCostsBlueprintsAndLiftsTheLoyaltyCap) {
    Load();
    auto& kind = Kind(1);
    auto& trust = kind.TrustLevel;
    Game::Core::World::Visitors::BlueprintsCondition enough;
    enough.Set(trust.ProgressInStock);
    enough.SetActive(true);
    // 99 is far over the cap, so the level stops there. The star raises the cap but not the level,
    // which is why the factor 2.75 is the same in both bonuses.
    kind.LoyaltyLevel.Level.Upgrade(99);
    EXPECT_EQ(kind.TotalBonus.Value(), 2 * 2.75);

    trust.Currency.Add(3);
    // TryUpgrade runs inside the assertion, and only because IsCorrect is false. It has to refuse
    // and keep the 3 blueprints.
    EXPECT_FALSE(enough.IsCorrect() || trust.TryUpgrade());
    trust.Currency.Add(6);
    EXPECT_TRUE(enough.IsCorrect() && trust.TryUpgrade());
    EXPECT_FALSE(trust.TryUpgrade()) << "at the maximum";
    // 3 + 6 blueprints less 4 for the star. The attempt at the maximum takes nothing, though 5 are
    // in stock.
    EXPECT_EQ(trust.Currency.Value(), 5);
    EXPECT_EQ(kind.EmblemsUpgradePrice.Value(), 7);
    EXPECT_EQ(kind.LoyaltyLevel.Level.MaxValue.Value(), 20);
    EXPECT_EQ(kind.TotalBonus.Value(), 3 * 2.75);

    enough.Set(Kind(2).TrustLevel.ProgressInStock);
    trust.Currency.Add(1);
    // The condition has moved to the other kind, so blueprints for the first one no longer affect
    // it.
    EXPECT_FALSE(enough.IsCorrect());
}

TEST_F(VisitorKinds, DrawsFollowWhatIsStillMissing) {
    Load();
    auto& draws = Building().Visitors.Blueprints;
    // The total counts the blueprints still to be found: 4 for the first kind, and for the second
    // 1 to open it and 10 and 15 for its stars.
    EXPECT_EQ(draws.Value(), 4 + (1 + 10 + 15));
    int firsts = 0;
    for (int i = 0; i < 5600; ++i) {
        firsts += draws.GetRandom() == &Kind(1) ? 1 : 0;
    }
    // The draw doubles the second kind's 26, so the first is expected 5600 * 4 / 56 = 400 times.
    // The standard deviation is about 19, which makes 60 a little over three of them.
    EXPECT_NEAR(firsts, 400, 60) << "weights of 4 and 52";

    Kind(2).TrustLevel.Currency.Add(1);
    EXPECT_TRUE(Kind(2).IsOpen());
    EXPECT_EQ(Kind(2).TrustLevel.Currency.Value(), 0);
    Kind(2).TrustLevel.Currency.Add(12);
    Kind(2).TrustLevel.TryUpgrade();
    // The first blueprint was spent on opening and 10 of the 12 on a star, which leaves 2 towards
    // the next 15: 4 + 15 - 2 = 17.
    EXPECT_EQ(draws.Value(), 17);
    Reload();
    EXPECT_EQ(Building().Visitors.Blueprints.Value(), 17);
}

TEST_F(VisitorKinds, OnlySoundLinksAreRestored) {
    const struct {
        const char* Case;
        bool IsOpen;
        int Saved, Restored;
    } cases[] = {{"sound", true, Hall, Hall},
                 {"closed kind", false, Hall, 0},
                 {"no such room", true, 99, 0},
                 {"room is taken", true, Cafe, 0}};
    for (const auto& it : cases) {
        SCOPED_TRACE(it.Case);
        Record record;
        // The second kind is listed first and still loses the taken cafe to the first kind, so the
        // order of the saved list does not decide.
        record.World.Building.Visitors.Content = {{.Id = 2, .IsOpen = it.IsOpen, .LinkedRoomId = it.Saved},
                                                  {.Id = 1, .LinkedRoomId = Cafe}};
        Restart();
        Load(record);
        EXPECT_EQ(Kind(2).LinkedRoomId.Value(), it.Restored);
        // Both ends of a link have to agree: a refused link must not leave the room pointing to a
        // visitor.
        EXPECT_EQ(Room(Hall).LinkedVisitorId.Value(), it.Restored != 0 ? 2 : 0);
        EXPECT_EQ(Room(Cafe).LinkedVisitorId.Value(), 1);
    }
}

TEST_F(ExtraIncome, CarDeliversWhileAwayAndLeavesAgainWhenCollected) {
    // A lookup instead of a reference, so that each use after a Reload finds the car of the game
    // then loaded.
    const auto car = []() -> auto& { return *Building().DeliveryCars.StandartGroup.GetItem(1); };
    Load();
    car().Purchase();
    car().Send();
    Reload(45);
    EXPECT_EQ(car().DeliveryTimer.LeftTime(), 15);
    Reload(16);
    EXPECT_TRUE(car().IsPurchased() && !car().DeliveryTimer.IsActive());

    OpenCafe();
    car().Collect();
    // Paid by the profit at the moment of collecting, 30 * 5 = 150, times 4. Nothing was open when
    // the car left, so a sum fixed then would be 0.
    EXPECT_EQ(Currency().Money.Value(), 150 * 4);
    EXPECT_EQ(car().DeliveryTimer.LeftTime(), 60);
    EXPECT_EQ(Building().DeliveryCars.StandartGroup.GetItem(2), nullptr);
}

TEST_F(WallClockTimers, AClockSetBackProlongsEachKindButNeverBeyondItsLength) {
    using Zelt::Time::Timer::TimeTimer;
    constexpr double Year = 365 * 24 * 3600.0;
    struct Case {
        const char* Name;
        // Functions, not references, because Restart and Reload replace the game that references
        // would point into.
        std::function<void()> Start;
        std::function<const TimeTimer&()> Timer;
        double Length;
        bool IsSaved = true;
    };
    const auto car = []() -> auto& { return *Building().DeliveryCars.StandartGroup.GetItem(1); };
    const auto chest = []() -> auto& { return Purchases().Chests.FreeChestOffer; };
    const auto bonuses = []() -> auto& { return Purchases().AdsBonuses; };
    const Case cases[] = {
        {"a delivery car",
         [&car] {
             car().Purchase();
             car().Send();
         },
         [&car]() -> auto& { return car().DeliveryTimer; }, 60},
        {"the free chest's pause", [&chest] { chest().FreePurchase(); },
         [&chest]() -> auto& { return chest().FreePauseTime; }, 100},
        {"the ad chest's pause", [&chest] { chest().AdsPurchase(); },
         [&chest]() -> auto& { return chest().AdsPauseTimer; }, 50},
        {"double profit, taken twice",
         [&bonuses] {
             bonuses().TemporaryMoneyBonus.Activate();
             bonuses().TemporaryMoneyBonus.Activate();
         },
         [&bonuses]() -> auto& { return bonuses().TemporaryMoneyBonus.Timer; }, 2400},
        {"triple experience", [&bonuses] { bonuses().AdministratorsBonus.Activate(900); },
         [&bonuses]() -> auto& { return bonuses().AdministratorsBonus.Timer; }, 900},
        {"instant service", [&bonuses] { bonuses().ServiceTimeBonus.Activate(); },
         [&bonuses]() -> auto& { return bonuses().ServiceTimeBonus.Timer; }, 120, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Restart();
        Load();
        test.Start();
        Wait(10);
        WallClock.Advance(-5);
        Wait(0.1);
        // 10 s forward, 5 back and 0.1 forward leave 5.1 s elapsed, so a small step back just
        // returns time. A year back would leave more than the full length, and there the length is
        // the limit.
        EXPECT_NEAR(test.Timer().LeftTime(), test.Length - 5.1, 0.1);
        WallClock.Advance(-Year);
        Wait(0.1);
        EXPECT_NEAR(test.Timer().LeftTime(), test.Length, 0.1);

        // Started with the clock a year ahead, and loaded again with it put right.
        Restart();
        Load();
        WallClock.Advance(Year);
        test.Start();
        Wait(1);
        Reload(-Year);
        EXPECT_EQ(test.Timer().IsActive(), test.IsSaved);
        EXPECT_LE(test.Timer().LeftTime(), test.Length);
        if (test.IsSaved) {
            // The upper bound would also hold for a timer that ended at the load, so this one asks
            // that little more than the second already played is gone.
            EXPECT_GT(test.Timer().LeftTime(), test.Length - 2);
        }
    }
}

// The save date and the timer's end both lie a year ahead. What counts is the difference between
// them, 30 s, not the distance to the present clock.
TEST_F(WallClockTimers, ASavedUpgradeRunsNoLongerThanItHadLeftWhenSaved) {
    constexpr double Year = 365 * 24 * 3600.0;
    Record record{.SystemInfo = {.DateSaved = In(Year)}};
    record.World.Building.Rooms.Content = {{Hall, {1, {0, {true, In(Year + 30)}}}}};
    Load(record);
    EXPECT_NEAR(Room(Hall).Improvement.Upgrade.UpgradeTimer.LeftTime(), 30, 1e-3);
    Away(31);
    EXPECT_TRUE(Room(Hall).IsOpen());
}

TEST_F(WallClockTimers, OffersAfterAClockSetBackComeNoLaterThanTheirPause) {
    Load();
    auto& bonuses = Purchases().AdsBonuses;
    using Game::Purchasing::Bonuses::RecurringBonus;
    for (const auto& [bonus, pause] :
         {std::pair<RecurringBonus*, int>{&bonuses.MoneyBonus, 120}, {&bonuses.ServiceTimeBonus, 300}}) {
        bonus->OnWatched();
        WallClock.Advance(-1e9);
        int seconds = 0;
        // No frame runs here, so IsReady itself has to cope with the clock having gone back. The
        // limit of 1000 ends the loop if the offer never comes.
        for (; !bonus->IsReady() && seconds < 1000; ++seconds) {
            WallClock.Advance(1);
        }
        EXPECT_EQ(seconds, pause);
    }
}

TEST_F(ExtraIncome, MachineReportsItsUnitsUnlessClearedSilently) {
    Load();
    auto& machine = *Building().VendingMachines.GetItem(4);
    std::vector<int> cleared;
    const auto listening = machine.Cleared.Subscribe([&](int units) { cleared.push_back(units); });
    for (const bool isSilent : {true, false}) {
        Building().VendingMachines.GetItem(4)->Progress.Add(isSilent ? 2 : 9);
        machine.Clear(isSilent);
        EXPECT_EQ(machine.Progress.Current(), 0);
    }
    // The silent pass adds 2 and reports nothing; the other adds 9, of which the machine holds 5,
    // and reports those.
    EXPECT_EQ(cleared, std::vector{5});
}

TEST_F(MissionGroups, EachKindOfGoalLeadsToTheNextUntilTheGroupIsDone) {
    Load();
    EXPECT_EQ(World().Missions.Count(), 2);
    auto& group = *World().Missions.GetItem(1);
    auto& mission = group.Mission;
    // Each goal builds on the levels reached before it: the cafe at 1 needs 2 more to reach 3, and
    // the tables at 1 need 3 more to reach 4.
    const struct {
        const char* Description;
        Game::Improved::ImprovedState& Item;
        int Upgrades;
    } goals[] = {{"Open Cafe", Room(Cafe).Improvement, 1}, {"Cafe to 3", Room(Cafe).Improvement, 2},
                 {"1 Counter in Cafe", Counter(1), 1},     {"1 Counter in Cafe to 2", Counter(1), 1},
                 {"1 Tables in Cafe", Tables(), 1},        {"1 Tables in Cafe to 4", Tables(), 3}};
    std::string heard;
    Engine::Subscription listening = mission.Completed.Subscribe([&] { heard += "completed "; });
    listening += group.Collected.Subscribe([&] { heard += "collected "; });
    listening += group.Completed.Subscribe([&] { heard += "done "; });
    listening += mission.Changed.Subscribe([&] { heard += "changed"; });

    group.SetMission();
    for (const auto& goal : goals) {
        heard.clear();
        EXPECT_EQ(mission.GetDescription(), goal.Description);
        for (int i = 0; i < goal.Upgrades; ++i) {
            EXPECT_EQ(mission.ProgressToString(), "0/1");
            // Collecting too early must do nothing. Progress stays at 0/1 on the way to a level,
            // since the goal counts as one whole.
            mission.Collect();
            goal.Item.Upgrade.Upgrade();
        }
        EXPECT_EQ(mission.ProgressToString(), "1/1");
        mission.Collect();
        EXPECT_EQ(heard, group.IsCompleted() ? "completed collected done changed" : "completed collected changed");
    }
    mission.Collect();
    EXPECT_EQ(Currency().Gems.Value(), 7);
    // One for each of the six goals; the extra Collect after the last adds none.
    EXPECT_EQ(Purchases().Chests.FreeMissionsChest.CollectedMissionsCounter(), 6);
    EXPECT_EQ(group.MissionId(), 11);
    Reload();
    EXPECT_TRUE(World().Missions.GetItem(1)->IsCompleted());
}

TEST_F(MissionGroups, PlayTimeSurvivesAnEarlySaveAndOnlyTheFirstGoalResumes) {
    Record record;
    record.World.Missions.Groups = {{.GroupId = 2, .MissionId = 1, .Mission = {7}}};
    Load(record);
    // Saves before SetMission was ever called, so the 7 s must survive although the goal is not
    // running yet.
    Reload();
    auto& group = *World().Missions.GetItem(2);
    group.SetMission();
    EXPECT_EQ(group.Mission.GetDescription(), "Play 00m : 10s");
    Away(100);
    Wait(2.5);
    // 7 + 2.5 = 9.5 s, cut to 9; the 100 s away do not count. Five more would make 14.5, which
    // stops at the goal's 10.
    EXPECT_EQ(group.Mission.ProgressToString(), "00m : 09s");
    Wait(5);
    EXPECT_EQ(group.GetStateData().Mission.Progress, 10);

    Reload();
    auto& reloaded = *World().Missions.GetItem(2);
    reloaded.SetMission();
    reloaded.Mission.Collect();
    EXPECT_EQ(reloaded.MissionId(), 2);
    // The 10 s belonged to the goal just collected and must not carry over to the next.
    EXPECT_EQ(reloaded.GetStateData().Mission.Progress, 0);
}

} // namespace
