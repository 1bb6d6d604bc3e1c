/*
 * Exercises purchases, rewards, timed bonuses and analytics on the small mall, often by acting,
 * reloading and reading the same values again. OfferModel, BonusState and StateAnalytics are one
 * fixture under three names, which only group the tests. Time is moved by hand, so the expected
 * seconds are exact. After a Reload the state is fetched anew through accessors such as
 * Purchases(), not through references taken before it.
 */
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Game/Purchasing/Offers/OfferQueue.h"
#include "Services/Analytics.h"
#include "SmallMall.h"
#include "Zelt/Analytics/AnalyticsService.h"

#include <filesystem>

namespace {

using namespace Game::Purchasing;
using Game::Core::World::Rooms::Service::ServicePlaceState;
using Game::Data::RewardType;
namespace AnalyticsService = Zelt::Analytics::AnalyticsService;

using OfferModel = SmallMall;
using BonusState = SmallMall;
using StateAnalytics = SmallMall;

TEST_F(OfferModel, RewardsGoToTheirCurrencies) {
    Load();
    for (const RewardType type : {RewardType::Money, RewardType::Gems, RewardType::Reputation, RewardType::TrustEmblems,
                                  RewardType::OfflineEaringsTimeHours, RewardType::ManagerBonus, RewardType::Null}) {
        // The amount is the type's own number plus 0.75, so a reward that lands in the wrong
        // balance shows. Money and Reputation keep the fraction, while Gems and TrustEmblems end
        // up whole.
        Rewards().Accrue(type, static_cast<int>(type) + 0.75);
    }
    Purchases().Gems.GetItem(1)->Purchase();
    EXPECT_EQ(Currency().Money.Value(), 1.75);
    EXPECT_EQ(Currency().Gems.Value(), 82);
    EXPECT_EQ(Currency().Reputation.Value(), 7.75);
    EXPECT_EQ(Currency().TrustEmblems.Value(), 8);
    EXPECT_EQ(Info().OfflineEarnings().TimeHours(), 5);
}

TEST_F(OfferModel, ManagersCountOnceWhetherBoughtAgainOrLoaded) {
    Load();
    OpenCafe();
    // Manager 1 comes twice. Counted again, it would make the profit 150 * 3.5 = 525 instead of
    // 450.
    for (const int id : {1, 2, 1}) {
        Purchases().Managers.GetItem(id)->Purchase();
    }
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Building().ProfitPerMinute.Value(), 150 * (1 + 0.5 + 1.5));
        EXPECT_EQ(Building().Energy.Generation.Value(), 10);
        EXPECT_EQ(Room(Cafe).Administrator.Experience.BonusMultiplier.Value(), 2);
        // The hours 2.9 and 1 come to 3, as the fraction is dropped.
        EXPECT_EQ(Purchases().Managers.OfflineEarningsBonus.Value(), 3);
        EXPECT_EQ(Info().OfflineEarnings().TimeHours(), 4);
        Reload();
    }
}

TEST_F(OfferModel, ChestGivesExactlyTheMissingBlueprintsAndThenGems) {
    Load();
    Data::ChestsRewardData chest;
    // Held in a local so that it lasts for both purchases. It is destroyed before chest, which the
    // lambda writes to.
    const auto listening = Purchases().Chests.Purchased.Subscribe([&](const auto& reward) { chest = reward; });
    Purchases().Chests.GetItem(1)->Purchase();

    ASSERT_EQ(chest.VisitorRewards.size(), 2U);
    EXPECT_EQ(chest.VisitorRewards[0].VisitorState, &Kind(2));
    // Of the chest's 33 blueprints 26 + 4 = 30 are missing, and the 3 left over become 2 gems
    // each.
    EXPECT_EQ(chest.VisitorRewards[0].BlueprintsCount, 26);
    EXPECT_EQ(chest.VisitorRewards[1].BlueprintsCount, 4);
    EXPECT_EQ(chest.GemsCount, 3 * 2);
    EXPECT_EQ(Currency().Gems.Value(), 3 * 2);
    EXPECT_EQ(Currency().Reputation.Value(), 5 * 4);
    EXPECT_EQ(Currency().TrustEmblems.Value(), 7);
    // Kind 2 goes from 1 to 3 and kind 1 from 1 to 2, their maximum levels, so the next chest has
    // no blueprints to give.
    EXPECT_TRUE(Kind(2).TrustLevel.TryUpgrade() && Kind(2).TrustLevel.TryUpgrade() && Kind(1).TrustLevel.TryUpgrade());

    OpenCafe();
    Counter(2).Upgrade.Upgrade();
    Purchases().Chests.GetItem(1)->Purchase();
    EXPECT_TRUE(chest.VisitorRewards.empty());
    EXPECT_EQ(chest.ReputationCount, 8 * 4);
}

TEST_F(OfferModel, FreeChestPausesButNotForMissions) {
    Record record;
    record.Purchases.Chests.FreeMissionsChest.CollectedMissionsCounter = 49;
    Load(record);
    auto& chests = Purchases().Chests;
    // Taking a chest lowers the counter from 49 to 24, by 25 missions, so the second try comes one
    // short.
    EXPECT_TRUE(chests.FreeMissionsChest.TryGetFreeChest());
    EXPECT_FALSE(chests.FreeMissionsChest.TryGetFreeChest());
    EXPECT_FALSE(chests.FreeChestOffer.FreePauseTime.IsActive());
    chests.FreeChestOffer.FreePurchase();
    chests.FreeChestOffer.AdsPurchase();

    // The 20 seconds leave 100 - 20 = 80 of the free pause and 50 - 20 = 30 of the other. The
    // three emblems are one for each chest taken.
    Reload(20);
    EXPECT_EQ(Currency().TrustEmblems.Value(), 3);
    EXPECT_EQ(Purchases().Chests.FreeMissionsChest.CollectedMissionsCounter(), 24);
    EXPECT_EQ(Purchases().Chests.FreeChestOffer.FreePauseTime.LeftTime(), 80);
    EXPECT_EQ(Purchases().Chests.FreeChestOffer.AdsPauseTimer.LeftTime(), 30);
}

TEST(OfferQueue, ShowsOneAtATimeAndSkipsThoseWithNothingToShow) {
    struct Maker : Offers::Common::IOfferMaker {
        Maker(char name, std::string& shown) : Name(name), Shown(shown) {}
        bool TryMakeOffer() override { return Name != '-'; }
        void Open() override {
            Shown += Name;
            // Closes while still inside Open, so the queue has to move on in the middle of opening
            // an offer.
            if (Name == '!') {
                Closed.Raise();
            }
        }
        char Name;
        std::string& Shown;
    };
    std::string shown;
    Maker makers[] = {{'a', shown}, {'-', shown}, {'!', shown}, {'b', shown}, {'c', shown}};
    Offers::Common::OfferQueue queue;
    for (Maker& maker : makers) {
        queue.Add(maker);
    }
    EXPECT_EQ(shown, "a");
    // Closing a passes over '-' and opens '!', which closes itself, so b follows. The second raise
    // comes from an offer that is no longer showing and must not bring up c.
    makers[0].Closed.Raise();
    makers[0].Closed.Raise();
    EXPECT_EQ(shown, "a!b");
    makers[3].Closed.Raise();
    makers[4].Closed.Raise();
    queue.Add(makers[0]);
    EXPECT_EQ(shown, "a!bca");
}

TEST_F(BonusState, OffersComeBackSoonerWhenDeclined) {
    const auto secondsUntilReady = [this](const Bonuses::RecurringBonus& bonus) {
        int seconds = 0;
        for (; !bonus.IsReady(); ++seconds) {
            WallClock.Advance(1);
        }
        return seconds;
    };
    const auto expectPauses = [&](Bonuses::RecurringBonus& bonus, int declined, int taken) {
        EXPECT_EQ(secondsUntilReady(bonus), declined);
        bonus.OnCanceled();
        EXPECT_EQ(secondsUntilReady(bonus), declined);
        // A cancel that follows a watch must not bring back the shorter pause.
        bonus.OnWatched();
        bonus.OnCanceled();
        EXPECT_EQ(secondsUntilReady(bonus), taken);
    };
    Load();
    expectPauses(Purchases().AdsBonuses.MoneyBonus, 60, 120);
    // The first bonus moved the clock on by 60 + 60 + 120 = 240 seconds, past the 150 expected
    // next, so the second has to start its pause afresh.
    Reload();
    expectPauses(Purchases().AdsBonuses.ServiceTimeBonus, 150, 300);
}

TEST_F(BonusState, InstantServiceEndsWithItsTimerOrTheRun) {
    Load();
    Purchases().AdsBonuses.ServiceTimeBonus.Activate();
    Away(119);
    EXPECT_TRUE(ServicePlaceState::IsInstantService());
    Away(1);
    EXPECT_FALSE(ServicePlaceState::IsInstantService());
    Purchases().AdsBonuses.ServiceTimeBonus.Activate();
    // Instant service is asked of the class, not of an object, so it could carry over if a new run
    // did not clear it.
    Reload();
    EXPECT_FALSE(ServicePlaceState::IsInstantService());
}

TEST_F(BonusState, TimedBoostsRunOnWhileTheGameIsClosed) {
    const auto experience = [] { return Room(Cafe).Administrator.Experience.BonusMultiplier.Value(); };
    Load();
    OpenCafe();
    Purchases().AdsBonuses.TemporaryMoneyBonus.Activate();
    // A second activation does not double again: the profit is 150 * 2 = 300, not 600.
    Purchases().AdsBonuses.TemporaryMoneyBonus.Activate();
    Purchases().AdsBonuses.AdministratorsBonus.Activate(2500);
    EXPECT_EQ(Building().ProfitPerMinute.Value(), 300);

    // The money boost ends at 2399 + 1 = 2400 seconds, and 100 more make the 2500 given to the
    // administrators' boost.
    Reload(2399);
    EXPECT_EQ(Building().ProfitPerMinute.Value(), 300);
    EXPECT_EQ(Building().Energy.Generation.Value(), 20);
    EXPECT_EQ(Rewards().MoneyProfitCalculator().Calculate(2), 300) << "rewards leave the doubling out";
    // Allows 8 to 11 times the plain 150, so 1200 to 1650. From the doubled profit it would be at
    // least 2400.
    EXPECT_NEAR(Purchases().AdsBonuses.MoneyBonus.GetReward(), 150 * 9.5, 150 * 1.5);
    Away(1);
    EXPECT_EQ(Building().ProfitPerMinute.Value(), 150);
    EXPECT_EQ(experience(), 3);
    Reload(100);
    EXPECT_EQ(experience(), 1);
}

TEST_F(StateAnalytics, ReportsEachChangeOfThisRunOnce) {
    struct Recorder : Services::IAnalytics {
        void LogEvent(const std::string& name, const std::string&, std::int64_t) override { Names += name + ' '; }
        std::string Names;
    } recorder;
    Load();
    for (int run = 0; run < 2; ++run) {
        AnalyticsService::Use(recorder);
        // The repeat covers buying again within a run, and the second run covers what was loaded.
        // Four rounds must leave one name for each change.
        for (int again = 0; again < 2; ++again) {
            OpenCafe();
            Purchases().Managers.GetItem(2)->Purchase();
            Building().DeliveryCars.StandartGroup.GetItem(1)->Purchase();
            Building().DeliveryCars.PremiumGroup.GetItem(2)->Purchase();
        }
        Reload();
    }
    EXPECT_EQ(recorder.Names, "open_room_2 purchase_manager_2 buy_delivery_car_standart_1 buy_delivery_car_premium_2 ");
}

TEST_F(StateAnalytics, StandInKeepsTheNewestLinesAndNeverStopsTheGame) {
    auto& service = Services::LocalAnalytics::Current();
    for (const Services::Conduct conduct : {Services::Conduct{.Fails = true}, {.NeverAnswers = true}}) {
        service.Logging = conduct;
        AnalyticsService::Track("lost");
    }
    service.Logging = {.DelaySeconds = 1};
    AnalyticsService::Track("late");
    // The two events before left nothing on file, and this one is still delayed.
    EXPECT_FALSE(Engine::ReadFile(service.File()));
    Wait(2);
    EXPECT_EQ(Engine::ReadFile(service.File()), R"({"Time":1767268800,"Event":"late","Parameters":{"late":1}})"
                                                "\n");

    service.Logging = {};
    for (int i = 0; i < 100; ++i) {
        // Pads each name to 500 characters. It stands twice in its line, so the 100 lines come to
        // over 100,000 bytes.
        AnalyticsService::Track(fmt::format("{:_>500}", i));
    }
    const std::string text = Engine::ReadFile(service.File()).value();
    EXPECT_LE(text.size(), Services::LocalAnalytics::MostBytes);
    // The text must begin with a whole line and end with the newest, so room is made by dropping
    // lines from the front.
    EXPECT_TRUE(text.starts_with("{\"Time\"") && text.ends_with("_99\":1}}\n"));

    std::filesystem::remove(service.File());
    // A directory under the file's name makes writing fail, so the file has to go first. Two
    // failures leave one problem in the log.
    std::filesystem::create_directory(service.File());
    AnalyticsService::Track("nowhere");
    AnalyticsService::Track("nowhere");
    EXPECT_EQ(Engine::Log::ProblemCount(), 1);
}

} // namespace
