/*
 * Plays the bonuses, ads, offline earnings, rate prompt and subsidy through the interface, and
 * checks balances, timers, open windows and logged events. Start begins a game with 100 gems and
 * no tutorial, either with ads or with ads bought off, and the tests then tap paths in the scene.
 * EachBonus runs its tests in both modes, taking the reward by an ad or for free. NewEvents
 * empties the log that it reads, so a test has to call it before a step whose events it wants to
 * count alone.
 */
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/Text.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/UI/RateGame.h"
#include "Scenes/Theme/Buttons.h"
#include "Services/Analytics.h"
#include "Services/LocalAds.h"
#include "Support/PlayTest.h"
#include "Support/Screens.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include <cstdio>

namespace {

using Names = std::vector<std::string>;
using Game::Core::GameInfo;
using Services::Conduct;
using Services::LocalAds;
using Zelt::ScientificNotation::ToScnString;

// The paths that end in a slash are prefixes for the parts of a window; the two panels below are
// whole paths that can be tapped as they are.
const std::string DoubleProfit = "Windows/TemporaryMoneyBonusWindow/Panel/Body/";
const std::string MoneyOffer = "Windows/MoneyBonusWindow/Panel/Body/";
const std::string Offline = "Windows/OfflineEarningsWindow/Panel/Body/";
const std::string MoneyPanel = "Hud/Sides/Left/Money/Track/Panel/Button";
const std::string ServicePanel = "Hud/Sides/Left/Service/Track/Panel/Button";

/// A mall without an open shop, whose balances move only at the half-minute payments.
class Rewards : public Support::PlayTest {
protected:
    // The record has to be complete before ReadyFrom, which starts the game from it. The last call
    // drops what was logged while starting, so the first check of a test finds just its own
    // events.
    void Start(bool areAdsRemoved = false) {
        auto record = Drive::NewGameWithoutTutorial();
        record.World.Currency.Gems = 100;
        record.Purchases.DisabledAds.IsPurchased = areAdsRemoved;
        ReadyFrom(record);
        Wait(0.1);
        NewEvents();
    }

    // The pause gives windows time to open or close. Where something must follow a tap at once,
    // the tests call Tap instead.
    void Press(const std::string& path) {
        Tap(path);
        Wait(0.5);
    }

    void Leave() {
        Back();
        Wait(0.5);
    }

    Names Windows() { return TakeReport().Windows; }
    /// Opens the room, and tells whether the rate prompt follows.
    bool OpeningAsksForARating(int room) {
        // Changes the room's state directly, so no room window is in the way of the prompt. The
        // comparison below is exact: it is also false when another window is open, as when the
        // settings are up.
        GameInfo::Instance().World().Building.Rooms.GetItem(room)->Improvement.Upgrade.Upgrade();
        Wait(1);
        return Windows() == Names{"RateGameWindow"};
    }
    static std::string TextOf(const std::string& path) { return Find(path).Find<Engine::Text>()->Value(); }
    static Game::Core::World::GameCurrency& Currency() { return GameInfo::Instance().World().Currency; }
    static Game::Purchasing::Bonuses::AdsBonuses& Bonuses() { return GameInfo::Instance().Purchases().AdsBonuses; }
    static auto& Accrual() { return Game::Purchasing::Reward::RewardAccrual::Instance(); }

    /// In design units.
    static float SpaceForBanner() {
        // A banner pushes the lower edge of the HUD up, so the height of that edge above the
        // bottom of the screen is the space kept. Dividing by the scale turns pixels into design
        // units.
        return Engine::RectTransform::Of(Find("Hud")).OnScreen().Area.Min.y / Engine::Canvas::Scale();
    }

    /// The analytics events since the last call.
    static Names NewEvents() {
        const std::string& file = Services::LocalAnalytics::Current().File();
        const std::string text = Engine::ReadFile(file).value_or("");
        // Removing the file makes the next call start from nothing. A missing file reads as empty
        // text, so a time without events gives an empty list.
        std::remove(file.c_str());
        const std::string key = R"("Event":")";
        Names events;
        // The key is 9 characters long. In "Event":"ads" found at 0, the value starts at 9, the
        // closing quote is at 12, and 12 - 9 = 3 characters are taken. The next search goes on
        // from the value, so the same key is not found twice.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
            at += key.size();
            events.push_back(text.substr(at, text.find('"', at) - at));
        }
        return events;
    }

    /// Keeps each amount that is added to a balance from now on.
    static Engine::Subscription Record(const Zelt::Common::Currency::DoubleCurrency& balance,
                                       std::vector<double>& gains) {
        // The lambda carries the previous balance along: from 100 to 150 it stores 50, and a fall
        // is stored as a negative amount. It holds gains by reference, so the vector must outlive
        // the subscription.
        return balance.ValueChanged.Subscribe([&gains, before = balance.Value()](double now) mutable {
            gains.push_back(now - std::exchange(before, now));
        });
    }
};

// The parameter tells whether ads were bought off. SetUp already starts the game in that mode, so
// these tests do not call Start.
class EachBonus : public Rewards, public testing::WithParamInterface<bool> {
protected:
    static bool AreAdsRemoved() { return GetParam(); }

    void SetUp() override { Start(AreAdsRemoved()); }

    // Takes the reward by the button of the current mode, after checking that the other one cannot
    // be tapped. Exactly two events must follow, in order, such as ads_total_watched and
    // ads_money_bonus, or the same with free_ads_. Older events have to be drained before the
    // call; since it drains its own, two calls may follow each other.
    void Take(const std::string& button, const std::string& event) {
        EXPECT_EQ(Support::UnfitTexts(), Names());
        EXPECT_FALSE(CanTap(button + (AreAdsRemoved() ? "/Watch" : "/Take")));
        Tap(button + (AreAdsRemoved() ? "/Take" : "/Watch"));
        if (!AreAdsRemoved()) {
            WatchAd();
        }
        Wait(0.5);
        const std::string prefix = AreAdsRemoved() ? "free_ads_" : "ads_";
        EXPECT_EQ(NewEvents(), (Names{prefix + "total_watched", prefix + event}));
    }

    /// Checks that a side panel stays out for that long, and then comes.
    void AwaitOffer(const std::string& panel, double seconds) {
        // For 60 seconds the panel must still be out of reach at 56, and must be there by 61.5.
        // The margin covers the time that earlier steps took.
        Wait(seconds - 4);
        EXPECT_FALSE(CanTap(panel));
        ASSERT_TRUE(WaitUntil([&panel] { return CanTap(panel); }, 5.5));
        Wait(0.3);
    }
};

// Gives readable names, such as Ads/EachBonus.ServiceIsInstantForTwoMinutes/Removed.
INSTANTIATE_TEST_SUITE_P(Ads, EachBonus, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Removed" : "Watched"; });

TEST_P(EachBonus, MoneyPaysWhatItShowsAndReturnsSoonerWhenDeclined) {
    AwaitOffer(MoneyPanel, 60);
    Press(MoneyPanel);
    // Going back declines the offer, which returns after 60 seconds. Once taken, as at the end of
    // this test, it stays away for 120.
    Leave();
    AwaitOffer(MoneyPanel, 60);
    Wait(3);
    Press(MoneyPanel);
    const std::string shown = TextOf(MoneyOffer + "Offer/Amount");
    std::vector<double> gains;
    const auto recording = Record(Currency().Money, gains);
    Take(MoneyOffer + "Ad", "money_bonus");
    // A second entry would mean that the offer paid twice, or that a half-minute payment got mixed
    // in and the amount below could not be trusted.
    ASSERT_EQ(gains.size(), 1U);
    // The window shows a shortened number, so the exact gain is put through the same formatting
    // before the two are compared.
    EXPECT_EQ("+" + ToScnString(gains[0], 0), shown);
    // Calculate(1) is the profit of one minute; a bonus worth 8 to 11 minutes passes.
    EXPECT_NEAR(gains[0] / Accrual().MoneyProfitCalculator().Calculate(1), 9.5, 1.5);
    EXPECT_EQ(Windows(), Names());
    AwaitOffer(MoneyPanel, 120);
}

TEST_P(EachBonus, ServiceIsInstantForTwoMinutes) {
    using Game::Core::World::Rooms::Service::ServicePlaceState;
    AwaitOffer(ServicePanel, 150);
    Press(ServicePanel);
    Take("Windows/ServiceTimeBonusWindow/Panel/Body/Ad", "service_bonus");
    EXPECT_EQ(Windows(), Names());
    // Take has waited half a second since the reward, so the two checks fall at about 118.5 and
    // 120.5 seconds, on either side of the two minutes.
    Wait(118);
    EXPECT_TRUE(ServicePlaceState::IsInstantService());
    Wait(2);
    EXPECT_FALSE(ServicePlaceState::IsInstantService());
    AwaitOffer(ServicePanel, 180);
}

TEST_P(EachBonus, DoubleProfitAddsUpAndShowsItsTime) {
    const std::string hudTime = "Hud/Sides/Left/DoubleProfit/Face/TimeLeft";
    const double profit = TakeReport().ProfitPerMinute;
    Press("Hud/Sides/Left/DoubleProfit");
    EXPECT_FALSE(Find(DoubleProfit + "Offer/TimeLeft").IsActive());
    Take(DoubleProfit + "Ad", "double_profit");
    Take(DoubleProfit + "Ad", "double_profit");
    // Two rewards of 1200 seconds add up to 2400. The range from 2392 to 2400 leaves room for the
    // time that the second ad takes, and the whole range reads as 39 minutes, except for 2400
    // itself.
    EXPECT_NEAR(Bonuses().TemporaryMoneyBonus.Timer.LeftTime(), 2396, 4);
    EXPECT_TRUE(TextOf(DoubleProfit + "Offer/TimeLeft/Time").starts_with("39m"));
    EXPECT_TRUE(TextOf(hudTime).starts_with("39m"));
    // The second reward lengthens the bonus but does not double the profit again.
    EXPECT_DOUBLE_EQ(TakeReport().ProfitPerMinute, 2 * profit);
    // As long as both rewards together, so whatever was left of the bonus runs out while the game
    // is away.
    Away(2400);
    EXPECT_FALSE(Find(hudTime).IsActive());
    EXPECT_DOUBLE_EQ(TakeReport().ProfitPerMinute, profit);
}

TEST_P(EachBonus, TripleExperienceComesForAnAdOrForGems) {
    const std::string card = "Windows/RoomWindow/Panel/Body/Administrator/Bonus/";
    const auto& timer = Bonuses().AdministratorsBonus.Timer;
    Press("Mall/Cafe/Ground");
    Press("Windows/RoomOpeningWindow/Panel/Body/Buy");
    Wait(1);
    Press("Windows/RoomWindow/Panel/Body/Tabs/Administrator");
    // Buying the room may have logged events of its own, which would upset the exact comparison in
    // Take.
    NewEvents();
    EXPECT_EQ(TextOf(card + "Buttons/Buy/Face/Hours"), "+4h");
    Take(card + "Buttons/Ad", "administrators_bonus");
    EXPECT_NEAR(timer.LeftTime(), 900, 1);
    Press(card + "Buttons/Buy");
    // The purchase adds to the 900 seconds that are left and does not replace them: 900 + 14400 =
    // 15300 seconds, or 4 hours 15 minutes. A moment later the card reads 04h : 14m.
    EXPECT_NEAR(timer.LeftTime(), 900 + 4 * 3600, 2);
    EXPECT_EQ(Currency().Gems.Value(), 60);
    EXPECT_EQ(NewEvents(), Names{"buy_administrators_bonus"});
    EXPECT_EQ(TextOf(card + "Heading/TimeLeft/Time"), "04h : 14m");
}

TEST_F(Rewards, AButtonThatSpendsGemsIsGreenOnlyWhileThereAreEnough) {
    const std::string page = "Windows/RoomWindow/Panel/Body/Administrator/";
    const auto isGreen = [](const std::string& button) {
        return Find(button + "/Face").Find<Scenes::Theme::ButtonLook>()->IsOfUse();
    };
    struct Case {
        std::string Button;
        int Price;
    };
    const auto expectGreenFrom = [&](const std::vector<Case>& cases) {
        for (const auto& [button, price] : cases) {
            // Tries both sides of the limit: for a price of 40 the balance is 0, 39, 40 and 41,
            // and the button has to turn green at 40. The window stays open throughout, so the
            // button must follow the balance by itself.
            for (const int gems : {0, price - 1, price, price + 1}) {
                Currency().Gems.Set(gems);
                EXPECT_EQ(isGreen(button), gems >= price) << button << " with " << gems << " gems";
            }
        }
    };
    Start();
    Press("Mall/Cafe/Ground");
    Press("Windows/RoomOpeningWindow/Panel/Body/Buy");
    Wait(1);
    Press("Windows/RoomWindow/Panel/Body/Tabs/Administrator");
    expectGreenFrom({{page + "Profile/Training/Buy", 10}, {page + "Bonus/Buttons/Buy", 40}});
    Leave();
    Leave();

    Away(600);
    Wait(0.5);
    expectGreenFrom({{Offline + "Offers/Triple", 15}});
}

TEST_F(Rewards, TheSideClosesUpBehindAnOfferThatIsGone) {
    const auto top = [](const std::string& path) {
        return Engine::RectTransform::Of(Find(path)).OnScreen().Area.Max.y;
    };
    Start();
    // Both offers have to be out together, or there would be nothing to close up. The later one,
    // service, comes after about 150 seconds.
    ASSERT_TRUE(WaitUntil([] { return CanTap(MoneyPanel) && CanTap(ServicePanel); }, 200));
    const float moneyTop = top("Hud/Sides/Left/Money");
    Press(MoneyPanel);
    Tap(MoneyOffer + "Ad/Watch");
    WatchAd();
    Wait(1);
    EXPECT_FALSE(CanTap(MoneyPanel));
    // The service offer must end up exactly where the money offer was, without a gap.
    EXPECT_EQ(top("Hud/Sides/Left/Service"), moneyTop);
    EXPECT_TRUE(CanTap(ServicePanel));
}

TEST_F(Rewards, AnAdComesFromTheFirstNetworkThatHasOne) {
    LocalAds& ads = LocalAds::Current();
    // Set before the game starts, so that the very first requests already fail.
    ads.Sticky.Loading = {.Fails = true};
    ads.Adaptive.Loading = {.Fails = true};
    Start();
    Press("Hud/Sides/Left/DoubleProfit");
    int rewards = 0;
    // Goes from the last choice to the first. At the start Placement alone has an ad; at the end
    // of a round the network ahead recovers, so the ads have to come from Placement, then
    // Adaptive, then Sticky.
    for (Services::LocalAdNetwork* network :
         std::initializer_list<Services::LocalAdNetwork*>{&ads.Placement, &ads.Adaptive, &ads.Sticky}) {
        Press(DoubleProfit + "Ad/Watch");
        ASSERT_TRUE(ads.Presenter.Card());
        EXPECT_EQ(TextOf("Overlay/AdCard/Panel/Body/Screen/Network"),
                  "Stand-in network " + std::to_string(network->Number));
        EXPECT_EQ(Support::UnfitTexts(), Names());
        WatchAd();
        // Counts watched ads only: 1200, 2400 and 3600 seconds. The tolerance covers the play time
        // since the first reward.
        EXPECT_NEAR(Bonuses().TemporaryMoneyBonus.Timer.LeftTime(), 1200 * ++rewards, 30);

        // The network before it recovers, which a request that is skipped finds out.
        (network == &ads.Placement ? ads.Adaptive.Loading : ads.Sticky.Loading) = {};
        // Backing out of this ad must earn nothing; otherwise the timer would be 1200 seconds too
        // long in the next round.
        Press(DoubleProfit + "Ad/Watch");
        Leave();
        EXPECT_EQ(Windows(), Names{"TemporaryMoneyBonusWindow"});
    }
    // Three watched ads log two events each, and the three that were left early log none.
    EXPECT_EQ(NewEvents().size(), 6U);
}

TEST_F(Rewards, TheOverlayWaitsTenSecondsForAnAd) {
    LocalAds& ads = LocalAds::Current();
    // Two networks fail and one never answers, so nothing but the time limit can end the overlay.
    ads.Sticky.Loading = {.NeverAnswers = true};
    ads.Adaptive.Loading = {.Fails = true};
    ads.Placement.Loading = {.Fails = true};
    Start();
    const Names offerAlone{"TemporaryMoneyBonusWindow"};
    Press("Hud/Sides/Left/DoubleProfit");
    Press(DoubleProfit + "Ad/Watch");
    // With the half second inside Press, the checks come at about 9.8 and 10.6 seconds, around the
    // limit of ten.
    Wait(9.3);
    EXPECT_EQ(Windows(), (Names{offerAlone[0], "LoadingAds"}));
    EXPECT_EQ(Support::UnfitTexts(), Names());
    Wait(0.8);
    EXPECT_EQ(Windows(), offerAlone);

    // Closed by the player, it shows no ad when one turns up after all.
    ads.Adaptive.Loading = {.DelaySeconds = 3};
    Press(DoubleProfit + "Ad/Watch");
    Press("Overlay/LoadingAds/Panel/Header/Close");
    // Longer than the 3 seconds of loading, so the ad does turn up within this wait.
    Wait(5);
    EXPECT_EQ(Windows(), offerAlone);
    EXPECT_FALSE(Bonuses().TemporaryMoneyBonus.Timer.IsActive());
    EXPECT_EQ(NewEvents(), Names());

    // Both units fail to show and load again slowly: the third tap waits, and gets its ad.
    ads.Adaptive.Showing = {.Fails = true};
    Press(DoubleProfit + "Ad/Watch");
    Press(DoubleProfit + "Ad/Watch");
    ads.Adaptive.Showing = {};
    Press(DoubleProfit + "Ad/Watch");
    EXPECT_EQ(Windows().back(), "LoadingAds");
    WatchAd();
    EXPECT_EQ(Windows(), offerAlone);
    // One reward of 1200 seconds: the taps whose ads failed to show have added nothing.
    EXPECT_NEAR(Bonuses().TemporaryMoneyBonus.Timer.LeftTime(), 1200, 1);
}

TEST_F(Rewards, SpaceIsKeptForTheBannerUntilAdsAreRemoved) {
    // First and Second are how Sticky and Adaptive answer a banner request, Banner is the number
    // of the network on show, if there is one, and Space is the height that the HUD must leave
    // free.
    struct Case {
        const char* Name;
        Conduct First;
        Conduct Second;
        std::optional<int> Banner;
        float Space;
    };
    constexpr float height = Services::AdPresenter::BannerHeight;
    const Conduct fails{.Fails = true};
    // A request still under way keeps the full height, even if it is going to fail, because the
    // check comes right after the start and the answer takes 3 seconds. Space is given up at once
    // when both networks have failed.
    for (const Case& test : {Case{"first", {}, {}, 1, height}, Case{"second", fails, {}, 2, height},
                             Case{"none", fails, fails, {}, 0}, Case{"on its way", {.DelaySeconds = 3}, {}, {}, height},
                             Case{"failing late", {.Fails = true, .DelaySeconds = 3}, {}, {}, height}}) {
        SCOPED_TRACE(test.Name);
        Restart();
        LocalAds& ads = LocalAds::Current();
        ads.Sticky.LoadingBanner = test.First;
        ads.Adaptive.LoadingBanner = test.Second;
        Start();
        EXPECT_EQ(ads.Presenter.Banner(), test.Banner);
        EXPECT_EQ(Find("Overlay/Banner").IsActive(), test.Banner.has_value());
        EXPECT_NEAR(SpaceForBanner(), test.Space, 0.5);

        GameInfo::Instance().Purchases().DisabledAds.Purchase();
        // Expects the wait to run out: for 5 seconds neither banner nor space may come back. That
        // is long enough to catch a banner that was already loading for 3 seconds when the ads
        // were removed.
        EXPECT_FALSE(WaitUntil([] { return Find("Overlay/Banner").IsActive() || SpaceForBanner() > 0.5F; }, 5));
    }
    Quit();
    Restart();
    Ready();
    // The purchase outlasts the relaunch, and the banner is then not even requested.
    EXPECT_FALSE(LocalAds::Current().Sticky.Requests.contains("sticky-banner"));
    EXPECT_NEAR(SpaceForBanner(), 0, 0.5);
}

TEST_F(Rewards, OfflineEarningsPayOnceTwiceOrThreeTimes) {
    struct Way {
        const char* Button;
        int Multiplier;
        Names Events;
    };
    const std::vector<Way> ways{{"Collect", 1, {"free_offline_earnings"}},
                                {"Offers/Double/Watch", 2, {"ads_total_watched", "ads_offline_earnings"}},
                                {"Offers/Triple", 3, {"buy_offline_earnings"}}};
    Start();
    for (const bool isRestart : {true, false}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << way.Button << (isRestart ? " after a restart" : " after a pause"));
            if (isRestart) {
                // Quitting before the clock moves makes the ten minutes count as time away; Away
                // does the same for a game that keeps running.
                Quit();
                WallClock().Advance(600);
                Restart();
                Ready();
            } else {
                Away(600);
            }
            Wait(0.5);
            NewEvents();
            EXPECT_EQ(TextOf(Offline + "Time/Heading/Away"), "10m : 00s");
            EXPECT_EQ(Support::UnfitTexts(), Names());
            // Ten minutes at half the usual rate.
            const double money = Accrual().MoneyProfitCalculator().Calculate(5);
            const double reputation = Accrual().ReputationProfitCalculator().Calculate(5);
            EXPECT_EQ(TextOf(Offline + "Prizes/Money/Amount"), ToScnString(money, 0));
            // Read while the window is still up, so the differences below hold just what
            // collecting pays.
            const double moneyBefore = Currency().Money.Value();
            const double reputationBefore = Currency().Reputation.Value();
            const int gemsBefore = Currency().Gems.Value();

            Tap(Offline + way.Button);
            if (way.Multiplier == 2) {
                WatchAd();
            }
            // A second close, whatever it came from, pays nothing more.
            Find("Windows/OfflineEarningsWindow").Find<Zelt::UI::Windows::Window>()->Close();
            Wait(0.5);
            EXPECT_NEAR(Currency().Money.Value() - moneyBefore, money * way.Multiplier, 0.01);
            EXPECT_NEAR(Currency().Reputation.Value() - reputationBefore, reputation * way.Multiplier, 0.01);
            // The triple way is taken twice in this test and costs 30 of the 100 gems in all.
            EXPECT_EQ(gemsBefore - Currency().Gems.Value(), way.Multiplier == 3 ? 15 : 0);
            EXPECT_EQ(NewEvents(), way.Events);
            EXPECT_EQ(Windows(), Names());
        }
    }
}

TEST_F(Rewards, OfflineEarningsRunFromOneMinuteToTheCap) {
    struct Case {
        double SecondsAway;
        bool IsRestart;
        double MinutesPaid;
    };
    constexpr double years = 20 * 365 * 86'400.0;
    Start();
    // The limits are 59.9 seconds, which pay nothing, 60 seconds, which pay one minute, and twenty
    // years, which pay 60 minutes. A clock that was set back pays nothing. The cases share one
    // game, so each starts from the clock that the previous one left.
    for (const Case test : {Case{59.9, false, 0}, Case{60, false, 1}, Case{years, false, 60}, Case{years, true, 60},
                            Case{-7200, true, 0}, Case{-years, false, 0}}) {
        SCOPED_TRACE(test.SecondsAway);
        const double before = Currency().Reputation.Value();
        if (test.IsRestart) {
            Quit();
            WallClock().Advance(test.SecondsAway);
            Restart();
            Ready();
        } else {
            Away(test.SecondsAway);
        }
        Wait(0.5);
        EXPECT_EQ(Windows(), test.MinutesPaid > 0 ? Names{"OfflineEarningsWindow"} : Names());
        if (test.MinutesPaid > 0) {
            // Going away with the window up changes nothing.
            Away(300);
            // Closing the window without choosing an offer pays the single amount, which is
            // compared below.
            Leave();
        }
        // Time away earns half the usual rate, so the cap of 60 minutes pays as much as 30 minutes
        // of play.
        EXPECT_NEAR(Currency().Reputation.Value() - before,
                    Accrual().ReputationProfitCalculator().Calculate(test.MinutesPaid / 2), 0.01);
    }
}

TEST_F(Rewards, TheRatePromptIsRareAndPaysOnce) {
    const auto open = [this](int room) { return OpeningAsksForARating(room); };
    Start();
    Wait(10);
    EXPECT_FALSE(open(3));
    Press("Hud/TopBar/Settings");
    // The prompt is due but does not cover the settings; it appears once they are closed.
    EXPECT_FALSE(open(5));
    Leave();
    Wait(0.5);
    ASSERT_EQ(Windows(), Names{"RateGameWindow"});
    EXPECT_EQ(Support::UnfitTexts(), Names());
    Press("Windows/RateGameWindow/Panel/Body/Buttons/Later");
    // Putting the prompt off starts a pause of 1200 seconds. With the waits in between, room 8
    // opens shortly before its end, and the 10 seconds that follow take room 10 past it.
    WallClock().Advance(1190);
    EXPECT_FALSE(open(8));
    WallClock().Advance(10);
    ASSERT_TRUE(open(10));
    EXPECT_EQ(Currency().Gems.Value(), 100);

    Tap("Windows/RateGameWindow/Panel/Body/Buttons/Rate");
    // Calls the window directly, right after the tap and before it has had time to close. The
    // reward must still come once: 100 + 30 gems, and 1800 seconds of double profit.
    Find("Windows/RateGameWindow").Find<Game::UI::Windows::RateGameWindow>()->RateGame();
    Wait(0.5);
    EXPECT_EQ(Currency().Gems.Value(), 130);
    EXPECT_NEAR(Bonuses().TemporaryMoneyBonus.Timer.LeftTime(), 1800, 1);
    EXPECT_EQ(Windows(), Names());

    Quit();
    Restart();
    Ready();
    Wait(10);
    EXPECT_FALSE(open(11));
}

TEST_F(Rewards, AClockSetBackDelaysTheRatePromptNoLongerThanItsPause) {
    Start();
    Wait(10);
    // Measured by the clock alone, the prompt would now be twenty years away. It may be held back
    // for the usual 1200 seconds at most.
    WallClock().Advance(-20 * 365 * 86'400.0);
    EXPECT_FALSE(OpeningAsksForARating(5));
    WallClock().Advance(1200);
    EXPECT_TRUE(OpeningAsksForARating(8));
}

TEST_F(Rewards, ASubsidyIsAnnouncedForFiveSeconds) {
    const std::string panel = "Hud/Sides/Left/Subsidy/Track/Panel";
    // The panel slides sideways and is fully in when its offset is exactly 0.
    const auto isIn = [&panel] { return Engine::RectTransform::Of(Find(panel)).AnchoredX() == 0; };
    Start();
    ASSERT_TRUE(WaitUntil(isIn, 62));
    EXPECT_EQ(TextOf(panel + "/Button/Face/Income/Amount"), "+" + ToScnString(TakeReport().ProfitPerMinute, 0));
    // Still in after 4.8 seconds and on its way out after 5.3, which brackets the five seconds.
    Wait(4.8);
    EXPECT_TRUE(isIn());
    Wait(0.5);
    EXPECT_FALSE(isIn());
}

} // namespace
