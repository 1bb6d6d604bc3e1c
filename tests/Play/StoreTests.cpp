/*
 * Buys everything the store sells by tapping through its windows, then checks the balance, the
 * purchases, the open windows and the analytics log. The local payment and ad services stand in
 * for real ones, and the tests set how a payment behaves or hold a finger on the ad card. Waiting
 * times are passed by moving the wall clock. Restarts in between show that purchases and pauses
 * are saved, and that loading them sends no event again.
 */
#include "Engine/Input/Input.h"
#include "Engine/Interface/EventSystem.h"
#include "Engine/Interface/Text.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/GameInfoStateData.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Services/Analytics.h"
#include "Services/LocalAds.h"
#include "Services/Payments.h"
#include "Support/PlayTest.h"
#include "Support/Screens.h"

#include <array>

namespace {

using Game::Core::World::GameCurrency;
using Game::Purchasing::Purchases;
using Names = std::vector<std::string>;

// These paths end in a slash so that a child's name can be added directly. To find the node
// itself, the slash has to be cut off.
const std::string Shelves = "Windows/StoreWindow/Panel/Body/List/Content/";
const std::string FreeWays = Shelves + "Chests/Free/Card/Details/Ways/";
const std::string Reward = "Windows/ChestRewardWindow/Panel/";
const std::string Payment = "Overlay/PaymentWindow/Panel/Body/Answers/";
const std::string Office = "Windows/ManagersWindow/Panel/Body/";

class Store : public Support::PlayTest {
protected:
    // The record is taken by value, so the gems can be replaced without touching the caller's
    // copy. The default is built anew for each call.
    void OpenWith(int gems, Game::Core::Data::GameInfoStateData record = Drive::NewGameWithoutTutorial()) {
        record.World.Currency.Gems = gems;
        ReadyFrom(record);
        Press("Hud/BottomBar/Store");
    }

    /// Every state that a test passes through must also read well.
    void Press(const std::string& path) {
        Tap(path);
        Wait(0.4);
        EXPECT_EQ(Support::UnfitTexts(), Names()) << path;
    }

    // Returns 0.4 seconds after Confirm is tapped. If the payment is set to answer later than
    // that, the caller has to wait for it before checking the balance.
    void Pay(const std::string& path) {
        Press(path);
        Press(Payment + "Confirm");
    }

    void TakeReward() {
        // The Continue button is not there as soon as the chest opens, so a tap without this pause
        // would find nothing to press.
        Wait(0.5);
        Press(Reward + "Footer/Continue");
    }

    void StartAgain() {
        Quit();
        Restart();
        // Ready() and not ReadyFrom(), so that the game goes on from what it saved itself.
        Ready();
    }

    Names Windows() { return TakeReport().Windows; }
    static int Gems() { return GameCurrency::Instance().Gems.Value(); }
    static int Emblems() { return GameCurrency::Instance().TrustEmblems.Value(); }
    static bool IsShown(const std::string& path) {
        // TryFind() comes first, so a path that does not exist counts as not shown and Find() is
        // not asked for it.
        return TryFind(path) != nullptr && Find(path).IsActiveInHierarchy();
    }
    static std::string TextOf(const std::string& path) { return Find(path).Find<Engine::Text>()->Value(); }

    // Counts the entries in the whole log, which carries on over restarts; a missing file counts
    // as 0. The quotes are part of the search, so "ads_free_chest" is not found inside
    // "free_ads_free_chest".
    static int TimesSent(const std::string& event) {
        const std::string log = Engine::ReadFile(Services::LocalAnalytics::Current().File()).value_or("");
        const std::string entry = "{\"" + event + "\":1}";
        int times = 0;
        for (auto at = log.find(entry); at != std::string::npos; at = log.find(entry, at + 1)) {
            ++times;
        }
        return times;
    }

    static int BlueprintsShown() {
        int sum = 0;
        for (const auto& kind : Find(Reward + "Kinds").Children()) {
            // A leading plus sign does no harm, as stoi reads "+3" as 3, but a label without a
            // number at its start would throw.
            sum += std::stoi(TextOf(kind->Path() + "/Blueprints/Value"));
        }
        return sum;
    }
};

TEST_F(Store, SellsGemsAChestAManagerAndAdRemovalForGood) {
    OpenWith(0);
    Pay(Shelves + "Gems/Items/Pack2/Buy");
    EXPECT_EQ(Gems(), 450);

    Press(Shelves + "Chests/Paid/Chest2/Buy");
    // Straight after the purchase the chest is still being shown, and Continue must not be offered
    // yet.
    EXPECT_FALSE(IsShown(Reward + "Footer/Continue"));
    EXPECT_EQ(BlueprintsShown(), 28);
    EXPECT_EQ(TextOf(Reward + "Currencies/Emblems/Value"), "+28");
    EXPECT_EQ(TextOf(Reward + "Currencies/Reputation/Value"), "+250");
    EXPECT_FALSE(IsShown(Reward + "Currencies/Gems"));
    TakeReward();

    EXPECT_EQ(TextOf(Shelves + "Managers/Items/Manager2/Body/Perks/Offline/Value"), "+02h : 00m offline");
    Pay(Shelves + "Managers/Items/Manager2/Body/Action/Buy");
    Pay(Shelves + "Special/NoAds/Buy");
    EXPECT_EQ(Windows(), Names{"InGameStoreWindow"});

    // The first pass checks the running game and the second a restarted one. The 300 gems are the
    // 450 bought less the 150 that Chest2 costs.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Gems(), 300);
        EXPECT_EQ(Emblems(), 28);
        EXPECT_TRUE(Purchases::Instance().Managers.GetItem(2)->IsPurchased());
        EXPECT_EQ(Find(Shelves + "Managers/Items").Children().size(), 2U);
        EXPECT_TRUE(Purchases::Instance().DisabledAds.IsPurchased());
        EXPECT_EQ(TryFind(Shelves + "Special"), nullptr);
        EXPECT_FALSE(IsShown("Hud/Sides/Right/NoAds"));
        StartAgain();
    }
    // The log is read after two restarts, so a purchase that was reported again on loading would
    // count more than once.
    for (const char* event : {"purchase_gems", "buy_chest", "purchase_manager_2", "purchase_no_ads"}) {
        EXPECT_EQ(TimesSent(event), 1) << event;
    }
}

TEST_F(Store, APaymentThatComesToNothingGrantsNothingAndCanBeTriedAgain) {
    struct Case {
        Services::Conduct Conduct;
        bool IsConfirmed;
        const char* Shown;
    };
    const std::array<Case, 4> cases{{{{}, false, "Confirm"},
                                     {{.Fails = true}, true, "Failure"},
                                     {{.DelaySeconds = 2}, true, "Waiting"},
                                     {{.NeverAnswers = true}, true, "Waiting"}}};
    const std::string buy = Shelves + "Gems/Items/Pack1/Buy";
    // A reference to the service's own setting, so each assignment below decides how the next
    // payment goes.
    auto& conduct = Services::LocalPayments::Current().Paying;
    OpenWith(0);
    for (const Case& test : cases) {
        conduct = test.Conduct;
        test.IsConfirmed ? Pay(buy) : Press(buy);
        EXPECT_TRUE(IsShown(Payment + test.Shown)) << test.Shown;
        // The payment that never answers is left with the back key, the others with Cancel. The
        // delayed one falls due 2 seconds after Confirm, within the waits that follow, and its
        // late answer must grant nothing.
        test.Conduct.NeverAnswers ? Back() : Press(Payment + "Cancel");
        Wait(2);
        EXPECT_EQ(Gems(), 0) << test.Shown;
        EXPECT_EQ(Windows(), Names{"InGameStoreWindow"});
    }
    conduct = {.DelaySeconds = 1};
    Pay(buy);
    // Pay() has already used 0.4 of the one second, so the answer arrives during this wait. The
    // single event covers all five attempts.
    Wait(1);
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(TimesSent("purchase_gems"), 1);
}

TEST_F(Store, TooFewGemsOfferTheFirstPackThatMakesUpTheDifference) {
    const std::string pack = "Windows/NotEnoughGemsWindow/Panel/Body/Pack/";
    OpenWith(70);
    Press(Shelves + "Chests/Paid/Chest3/Buy");
    // Here 80 gems would not make up the difference, so the pack of 450 is offered instead of the
    // first one.
    EXPECT_EQ(TextOf(pack + "Count/Value"), "450");
    Press("Windows/NotEnoughGemsWindow/Panel/Header/Close");

    const std::string info = "Windows/ChestInfoWindow/Panel/Body/";
    Press(Shelves + "Chests/Paid/Chest2/Picture");
    EXPECT_EQ(TextOf(info + "Contents/Reputation/Value"), "50 min");
    Press(info + "Buy");
    EXPECT_EQ(TextOf(pack + "Count/Value"), "80") << "exactly what is missing";
    Pay(pack + "Buy");
    // The pack only adds its gems, 70 + 80 = 150. The chest is not bought along with it, so Buy
    // has to be pressed again.
    EXPECT_EQ(Gems(), 150);
    EXPECT_EQ(Emblems(), 0);
    Press(info + "Buy");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Emblems(), 28);
    TakeReward();

    // The balance is 0 here, so 6001 gems are missing. No offer may open for that, and the store
    // stays the only window.
    GameCurrency::Instance().Gems.TrySpend(6001);
    EXPECT_EQ(Windows(), Names{"InGameStoreWindow"});
}

TEST_F(Store, FreeAndAdChestsKeepTheirOwnPausesWhichTheMissionsChestLeavesAlone) {
    const std::string marker = "Hud/BottomBar/Store/Face/Marker";
    auto record = Drive::NewGameWithoutTutorial();
    // Set in the save, so that the missions chest can be opened at once.
    record.Purchases.Chests.FreeMissionsChest.CollectedMissionsCounter = 25;
    ReadyFrom(record);
    Press("Hud/BottomBar/Missions");
    Press("Windows/MissionsWindow/Panel/Body/Chest/Open");
    EXPECT_EQ(BlueprintsShown(), 3);
    TakeReward();
    Press("Windows/MissionsWindow/Panel/Header/Close");
    EXPECT_TRUE(IsShown(marker));

    Press("Hud/BottomBar/Store");
    Press(FreeWays + "Free");
    EXPECT_EQ(BlueprintsShown(), 3) << "nothing is left of the chest before";
    TakeReward();
    Press(FreeWays + "Ad/Watch");
    WatchAd();
    Wait(0.5);
    TakeReward();
    // Three chests of three blueprints each, with one emblem for each blueprint.
    EXPECT_EQ(Emblems(), 9);
    EXPECT_EQ(TimesSent("ads_free_chest"), 1);

    StartAgain();
    EXPECT_FALSE(IsShown(marker));
    Press("Hud/BottomBar/Store");
    const int pause = Purchases::Instance().Chests.FreeChestOffer.Config.FreePauseInSeconds;
    // A little of the pause has passed, so the hour shown is one lower: a pause of 7200 seconds
    // reads "01h : 59m". This holds for a pause of whole hours with less than a minute gone.
    EXPECT_EQ(TextOf(FreeWays + "FreeWait/Time"), fmt::format("{:02}h : 59m", pause / 3600 - 1));
    EXPECT_FALSE(IsShown(FreeWays + "Free") || IsShown(FreeWays + "Ad"));
    // Half an hour brings back the ad chest alone. The second step adds the rest of the pause,
    // 1800 + (pause - 1800), and the free chest returns too.
    WallClock().Advance(1800);
    Wait(0.1);
    EXPECT_TRUE(IsShown(FreeWays + "Ad") && !IsShown(FreeWays + "Free"));
    WallClock().Advance(pause - 1800);
    Wait(0.1);
    EXPECT_TRUE(IsShown(FreeWays + "Free") && IsShown(marker));
}

TEST_F(Store, WithAdsRemovedAndEveryStarWonTheAdChestPaysGemsAtOnce) {
    auto record = Drive::LateGame();
    record.World.Currency.Gems = 0;
    ReadyFrom(record);
    Press("Hud/Sides/Right/NoAds");
    Pay("Windows/NoAdsWindow/Panel/Body/Buy");
    EXPECT_EQ(Windows(), Names());
    Press("Hud/BottomBar/Store");
    EXPECT_EQ(Find(Shelves.substr(0, Shelves.size() - 1)).Children().size(), 2U) << "chests and gems";

    // With ads removed the button is Take and not Watch, no ad is played, and the event has a name
    // of its own.
    Press(FreeWays + "Ad/Take");
    EXPECT_TRUE(Find(Reward + "Kinds").Children().empty());
    EXPECT_EQ(TextOf(Reward + "Currencies/Gems/Value"), "+6");
    EXPECT_EQ(Gems(), 6);
    EXPECT_EQ(TimesSent("free_ads_free_chest"), 1);

    // A chest that comes while the window is still fading must not leave it without its button.
    Back();
    Purchases::Instance().Chests.FreeChestOffer.Purchase();
    TakeReward();
    EXPECT_EQ(Windows(), Names{"InGameStoreWindow"});
}

/// A finger on the ad card's close button, and what the free chest makes of it.
struct Closing {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* Name;
    /// The countdown when the finger comes down.
    int SecondsLeft;
    // Counted after the finger has moved, so it comes on top of the 0.1 seconds before that.
    double HeldSeconds;
    /// It slides off the button before it lifts, and the player collects after the end.
    bool SlidesOff;
    bool IsRewarded;
};

// GoogleTest finds this by argument type and prints the name in place of the bytes of the struct.
void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.Name;
}

class ClosingTheAd : public Store, public testing::WithParamInterface<Closing> {};

TEST_P(ClosingTheAd, SkipsItFromTheMomentTheFingerComesDown) {
    const Closing& closing = GetParam();
    const std::string close = "Overlay/AdCard/Panel/Header/Close";
    ReadyFrom(Drive::NewGameWithoutTutorial());
    Tap("Hud/BottomBar/Store");
    Wait(0.5);
    Tap(FreeWays + "Ad/Watch");
    // Refers to the presenter's own optional and not to a copy, so it follows the countdown and is
    // empty once the card is gone.
    const auto& card = Services::LocalAds::Current().Presenter.Card();
    ASSERT_TRUE(WaitUntil([&] { return card && card->SecondsLeft == closing.SecondsLeft; }, 10));
    Frame();

    auto& input = Engine::Input::Current();
    const Engine::Vector2 point = *Engine::EventSystem::TouchPoint(Find(close));
    // The same finger number has to go through Press, Move and Release for them to make one touch.
    input.Press(7, point);
    Wait(0.1);
    const Engine::Vector2 lifted = closing.SlidesOff ? Engine::Vector2(10, 10) : point;
    input.Move(7, lifted);
    Wait(closing.HeldSeconds);
    input.Release(7, lifted);
    Wait(0.5);
    // A finger that slid off has not closed the card, so the ad is still there to be watched to
    // its end and collected.
    if (closing.SlidesOff) {
        WatchAd();
        Wait(0.5);
    }
    EXPECT_FALSE(card.has_value());
    EXPECT_EQ(Purchases::Instance().Chests.FreeChestOffer.AdsPauseTimer.IsActive(), closing.IsRewarded);
    EXPECT_EQ(TimesSent("ads_free_chest"), closing.IsRewarded ? 1 : 0);
}

// What counts is the countdown at the press. In the second case 3 seconds are left and the finger
// stays for 0.1 + 3.5, so the ad ends beneath it, yet nothing is paid.
INSTANTIATE_TEST_SUITE_P(Store, ClosingTheAd,
                         testing::Values(Closing{"LiftedBeforeTheEnd", 3, 0.2, false, false},
                                         Closing{"LiftedAfterTheEnd", 3, 3.5, false, false},
                                         Closing{"SlidOffAndCollected", 2, 0.5, true, true},
                                         Closing{"PressedAfterTheEnd", 0, 0.2, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Store, ManagersHiredInEitherPlaceAddUpAndTakeTheirDesks) {
    // Each manager is either at the desk or for sale, so exactly one of the two paths must be
    // shown.
    const auto expectHired = [](const std::string& profit, const std::string& hours, std::array<bool, 3> isHired) {
        EXPECT_EQ(TextOf(Office + "Totals/Profit/Texts/Value"), profit);
        EXPECT_EQ(TextOf(Office + "Totals/Offline/Texts/Value"), hours);
        for (std::size_t i = 0; i < isHired.size(); ++i) {
            const std::string name = "Manager" + std::to_string(i + 1);
            EXPECT_EQ(IsShown("Mall/Office/" + name), isHired[i]) << name;
            EXPECT_NE(IsShown(Office + "List/Content/" + name + "/Body/Action/Buy"), isHired[i]) << name;
        }
    };
    ReadyWithoutTutorial();
    Press("Mall/Office/Ground");
    expectHired("+0%", "+0h", {false, false, false});
    Pay(Office + "List/Content/Manager1/Body/Action/Buy");
    expectHired("+25%", "+1h", {true, false, false});
    Press("Windows/ManagersWindow/Panel/Header/Close");

    Press("Hud/BottomBar/Store");
    EXPECT_EQ(TryFind(Shelves + "Managers/Items/Manager1"), nullptr);
    Pay(Shelves + "Managers/Items/Manager3/Body/Action/Buy");
    Press("Windows/StoreWindow/Panel/Header/Close");
    Press("Hud/Sides/Right/Managers");
    // Manager1 gave +25% and one hour, so Manager3 adds 100% and three hours. The shares are added
    // and not multiplied.
    expectHired("+125%", "+4h", {true, false, true});

    StartAgain();
    Press("Hud/Sides/Right/Managers");
    expectHired("+125%", "+4h", {true, false, true});
    Pay(Office + "List/Content/Manager2/Body/Action/Buy");
    // With the last manager hired in the office, the store drops the whole shelf and not just its
    // items.
    EXPECT_EQ(TryFind(Shelves + "Managers"), nullptr);
}

} // namespace
