/*
 * Plays the windows for missions, delivery cars, visitors and rooms by tapping paths, and compares
 * what they list with the state of the world. ListWindows holds the shared shortcuts, and each
 * fixture derived from it adds the paths of its own window. A test starts a new game or one from
 * an edited late-game record, then acts through Press or changes the world directly. Several tests
 * repeat their checks after a restart, which shows that the result was saved as well as displayed.
 */
#include "Engine/Interface/Text.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/UI/PriceButtonGroup.h"
#include "Support/PlayTest.h"
#include "Support/Screens.h"
#include "Zelt/Common/Purchased/BuyButtons.h"

namespace Game {
namespace {

using Core::World::WorldState;
using Names = std::vector<std::string>;

/// The path of something in the body of a window.
std::string In(const std::string& window, const std::string& path) {
    return "Windows/" + window + "Window/Panel/Body/" + path;
}

struct ListWindows : Support::PlayTest {
    // World, Kind and Room look their object up on each call, so they can still be used after
    // QuitAndReturn. References kept in a test are used only until its restart.
    static WorldState& World() { return WorldState::Instance(); }
    // The id has to exist, because the result of GetItem is dereferenced unchecked.
    static auto& Kind(int id) { return *World().Building.Visitors.GetItem(id); }
    static auto& Room(int id) { return *World().Building.Rooms.GetItem(id); }
    static std::string TextOf(const std::string& path) { return Find(path).Find<Engine::Text>()->Value(); }
    static bool IsShown(const std::string& path) { return Find(path).IsActiveInHierarchy(); }

    /// The names of the entries that a list shows.
    static Names Listed(const std::string& path) {
        // Takes direct children only, in the order of the hierarchy. If the list itself is hidden,
        // none of its children is active in the hierarchy and the result is empty.
        Names names;
        for (const auto& child : Find(path).Children()) {
            if (child->IsActiveInHierarchy() && child->Name() != "Heading") {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    // Half a second lets the tap take effect. Each press also checks that the texts then on the
    // screen fit, so the tests cover layout along the way.
    void Press(const std::string& path) {
        Tap(path);
        Wait(0.5);
        EXPECT_EQ(Support::UnfitTexts(), Names()) << "after a tap on " << path;
    }

    // Closes one window and leaves those below it open, so a test can go on reading the window
    // underneath.
    void CloseTopmost() {
        Back();
        Wait(1);
    }

    // What a test reads after this has come through the save. No window is open then, so the tests
    // press their button again before they read a list.
    void QuitAndReturn() {
        Quit();
        Restart();
        Ready();
    }
};

struct MissionsScreen : ListWindows {
    static constexpr auto Button = "Hud/BottomBar/Missions";
    static constexpr auto Marker = "Hud/BottomBar/Missions/Face/Marker";
};

TEST_F(MissionsScreen, AMissionLeadsToItsPlacePaysOnceAndMakesWayForTheNext) {
    ReadyWithoutTutorial();
    EXPECT_FALSE(IsShown(Marker));
    Press(Button);
    EXPECT_EQ(TextOf(In("Missions", "Group1/Mission/Texts/Description")), "Open: Corner Café");
    EXPECT_FALSE(IsShown(In("Missions", "Group1/Mission/Collect")));

    Press(In("Missions", "Group1/Mission/Solve"));
    Wait(1);
    // The report lists the opening window alone, so the missions window has closed on the way.
    EXPECT_EQ(TakeReport().Windows, Names{"RoomOpeningWindow"});
    Press(In("RoomOpening", "Buy"));
    Wait(2);
    CloseTopmost();
    EXPECT_TRUE(IsShown(Marker));

    Press(Button);
    // Read before the collect, because collecting puts the next mission into the same slot.
    const int reward = World().Missions.GetItem(1)->Mission.Config()->RewardCount;
    Press(In("Missions", "Group1/Mission/Collect"));
    // The first pass checks the state right after the collect, the second the same state after a
    // restart. The gems must equal the reward exactly, so a second payment would show in either
    // pass.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(IsShown(Marker));
        EXPECT_EQ(World().Currency.Gems.Value(), reward);
        EXPECT_EQ(TextOf(In("Missions", "Group1/Mission/Texts/Description")), "Corner Café: reach level 3");
        EXPECT_FALSE(IsShown(In("Missions", "Group1/Mission/Solve"))) << "a room's level leads nowhere";
        EXPECT_EQ(TextOf(In("Missions", "Chest/Texts/Progress/Count")), "1/25");
        QuitAndReturn();
        Press(Button);
    }
}

TEST_F(MissionsScreen, TheLastMissionEndsItsGroupAndTheTwentyFifthEarnsAChest) {
    auto record = Drive::LateGame();
    // One short of the 25 that earn a chest, so that a single collect below completes the count.
    record.Purchases.Chests.FreeMissionsChest.CollectedMissionsCounter = 24;
    // Groups counts from zero, so this is Group2 on the screen. One step further takes it past its
    // last mission, and it shows "Finished" from the start.
    ++record.World.Missions.Groups[1].MissionId;
    ReadyFrom(record);
    int chests = 0;
    // The subscription is held for the whole test, since the counter has to hear both presses on
    // Open.
    const auto counting = Purchasing::Purchases::Instance().Chests.Purchased.Subscribe([&chests] { ++chests; });
    Press(Button);
    EXPECT_EQ(Listed(In("Missions", "Group2")), Names{"Finished"});
    // At 24 of 25 the press must give nothing.
    Press(In("Missions", "Chest/Open"));
    EXPECT_EQ(chests, 0);
    EXPECT_FALSE(IsShown(In("Missions", "Chest/Open/Face/Marker")));

    Press(In("Missions", "Group1/Mission/Collect"));
    EXPECT_EQ(Listed(In("Missions", "Group1")), Names{"Finished"});
    EXPECT_TRUE(IsShown(In("Missions", "Chest/Open/Face/Marker")));
    EXPECT_TRUE(IsShown(Marker));
    Press(In("Missions", "Group3/Mission/Collect"));
    // The marker on the HUD follows the missions and not the chest: it goes out with the last
    // mission to collect, although the chest is still unopened.
    EXPECT_FALSE(IsShown(Marker));
    Press(In("Missions", "Chest/Open"));
    EXPECT_EQ(chests, 1);
    // Two missions were collected above, which makes 26. The chest uses up 25 of them, and the one
    // left over counts towards the next.
    EXPECT_EQ(TextOf(In("Missions", "Chest/Texts/Progress/Count")), "1/25");
}

struct CarsScreen : ListWindows {
    static constexpr auto Button = "Hud/Sides/Right/Cars";
    static std::string Action(const std::string& car, const std::string& path) {
        return In("Cars", "List/Content/" + car + "/Card/Action/" + path);
    }
};

TEST_F(CarsScreen, ABoughtCarLeavesAtOnceShowsTheNextAndPaysWhenItIsBack) {
    ReadyWithoutTutorial();
    // A function instead of a reference, because the game restarts between its uses and the car
    // must then be found in the new world.
    const auto trike = []() -> auto& { return *World().Building.DeliveryCars.StandartGroup.GetItem(1); };
    const std::string buy = Action("Standard/Car1", "Offer/Buy/Money");
    const std::string collect = Action("Standard/Car1", "Delivery/Collect");
    Press(Button);
    EXPECT_EQ(Listed(In("Cars", "List/Content/Standard")), Names{"Car1"});
    EXPECT_EQ(Listed(In("Cars", "List/Content/Premium")), (Names{"Car5", "Car6", "Car7"}));
    // There is not enough money yet, so the press must leave the car unbought.
    Press(buy);
    EXPECT_FALSE(trike().IsPurchased());

    World().Currency.Money.Set(trike().Config.Price);
    Press(buy);
    // Compared with a tenth of the price instead of zero, which leaves room for money that comes
    // in while Press waits.
    EXPECT_LT(World().Currency.Money.Value(), trike().Config.Price / 10);
    // Checked once right after the purchase and once after a restart: the next car is on the list,
    // and the first is still away with nothing to collect.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Listed(In("Cars", "List/Content/Standard")), (Names{"Car1", "Car2"}));
        EXPECT_TRUE(IsShown(Action("Standard/Car1", "Delivery/Away")));
        EXPECT_FALSE(IsShown(buy) || IsShown(collect));
        QuitAndReturn();
        Press(Button);
    }

    // Taking off the whole delivery time ends the trip, however much of it has already passed. The
    // frame after it lets the game notice.
    trike().DeliveryTimer.Reduce(trike().Config.DeliveryTime);
    Frame();
    const double before = World().Currency.Money.Value();
    Press(collect);
    // The payment is at least one minute's profit. More is accepted, since other income may arrive
    // during the press.
    EXPECT_GE(World().Currency.Money.Value() - before, World().Building.ProfitPerMinute.Value());
    QuitAndReturn();
    // Collecting sends the car off again without another tap, and the new trip goes on after the
    // restart.
    EXPECT_TRUE(trike().DeliveryTimer.IsActive());
}

TEST_F(CarsScreen, TheYardOpensTheWindowAndPremiumCarsCostGems) {
    ReadyWithoutTutorial();
    const auto& lorry = *World().Building.DeliveryCars.PremiumGroup.GetItem(5);
    // One gem more than the price, so the single gem left at the end shows that the price was
    // taken once and in full.
    World().Currency.Gems.Set(static_cast<int>(lorry.Config.Price) + 1);
    Press("Mall/Yard/Ground");
    // The report uses a different name for this window than the paths do, where it is
    // "CarsWindow".
    EXPECT_EQ(TakeReport().Windows, Names{"DeliveryCarWindow"});
    EXPECT_EQ(Listed(Action("Premium/Car5", "Offer/Buy")), Names{"Gems"});
    Press(Action("Premium/Car5", "Offer/Buy/Gems"));
    EXPECT_EQ(World().Currency.Gems.Value(), 1);
    EXPECT_TRUE(lorry.IsPurchased() && lorry.DeliveryTimer.IsActive());

    const std::string prices = Action("Premium/Car6", "Offer/Buy");
    // Sets a real-money price by hand on a car that has not been bought. The whole group of
    // buttons has to disappear, not just the one for gems.
    Find(prices).Find<UI::PriceButtonGroup>()->Init(Game::Data::PriceType::Real, 1);
    EXPECT_FALSE(IsShown(prices));
}

struct VisitorsScreen : ListWindows {
    static constexpr auto Button = "Hud/BottomBar/Visitors";
    // Leads only to kinds that are open. Those still locked are listed under "Locked/Kinds".
    static std::string Card(int id) { return In("Visitors", "List/Content/Open/Kind" + std::to_string(id) + "/Card"); }
};

TEST_F(VisitorsScreen, LoyaltyRisesForTheChosenKindUpToItsCap) {
    ReadyWithoutTutorial();
    const std::string raise = In("Visitor", "Loyalty/Row/Raise");
    Press(Button);
    EXPECT_FALSE(IsShown(Card(1) + "/Face/Upgrade"));
    Press(Card(1));
    // Without enough reputation the press leaves the level at 1, as the next check shows.
    Press(raise);
    EXPECT_EQ(TextOf(In("Visitor", "Loyalty/Row/Figure/Level")), "Level 1/10");
    CloseTopmost();

    World().Currency.Reputation.Set(10'000);
    EXPECT_TRUE(IsShown(Card(2) + "/Face/Upgrade"));
    Press(Card(2));
    const std::string bonus = TextOf(In("Visitor", "Portrait/Stats/Bonus/Texts/Value"));
    // Nine presses take the level from 1 to 10, the cap that goes with the first star. The button
    // is gone once the cap is reached.
    for (int level = 2; level <= 10; ++level) {
        Press(raise);
    }
    EXPECT_FALSE(IsShown(raise));
    EXPECT_FALSE(IsShown(Card(2) + "/Face/Upgrade"));
    EXPECT_NE(TextOf(In("Visitor", "Portrait/Stats/Bonus/Texts/Value")), bonus);
    // The card is in the list below the visitor's window, so the list has to keep up while another
    // window covers it.
    EXPECT_EQ(TextOf(Card(2) + "/Face/Loyalty/Value"), "10");

    QuitAndReturn();
    // Kind 1 was opened first but never paid for, so its level shows that the raises went only to
    // the chosen kind.
    EXPECT_EQ(Kind(1).LoyaltyLevel.Level.Value(), 1);
    EXPECT_EQ(Kind(2).LoyaltyLevel.Level.Value(), 10);
    EXPECT_LT(World().Currency.Reputation.Value(), 10'000);
}

TEST_F(VisitorsScreen, AStarTakesBlueprintsAndEmblemsOnlyWhenBothAreThere) {
    ReadyWithoutTutorial();
    Press(Button);
    Press(Card(1));
    Press(In("Visitor", "Trust/Row/Star"));
    const std::string buy = In("TrustStar", "Offer/Buy");
    const auto isOffered = [&buy] {
        return Find(buy).Find<Zelt::Common::Purchased::ConditionPurchaseButton>()->IsOn();
    };
    auto& emblems = World().Currency.TrustEmblems;
    auto& trust = Kind(1).TrustLevel;
    // Both prices are read while the kind is at its first star, because the next star costs more.
    const int emblemsPrice = Kind(1).EmblemsUpgradePrice.Value();
    const int blueprintsPrice = trust.UpgradePrice.Value();

    // Each pair is one short in one currency and sufficient in the other, so neither alone may be
    // enough.
    for (const auto& [held, stock] :
         {std::pair(emblemsPrice - 1, blueprintsPrice), {emblemsPrice, blueprintsPrice - 1}}) {
        emblems.Set(held);
        trust.Currency.Set(stock);
        EXPECT_FALSE(isOffered());
        Press(buy);
        // The held amounts are compared as well as the level, since a refused press must not take
        // the currency that was sufficient.
        EXPECT_EQ(std::tuple(trust.Level.Value(), emblems.Value(), trust.Currency.Value()), std::tuple(1, held, stock));
    }

    // What is left would pay for the star just bought, but not for the dearer next one.
    emblems.Set(2 * emblemsPrice);
    trust.Currency.Set(100);
    EXPECT_TRUE(isOffered());
    Press(buy);
    EXPECT_FALSE(isOffered());
    // The second star lifts the loyalty cap from 10 to 20, and the next would make it 30. The
    // visitor's window below shows the same change as "Level 1/20".
    EXPECT_EQ(TextOf(In("TrustStar", "Trust/LoyaltyCap/Current")), "20");
    EXPECT_EQ(TextOf(In("TrustStar", "Trust/LoyaltyCap/Raise/Next")), "30");
    CloseTopmost();
    EXPECT_EQ(TextOf(In("Visitor", "Loyalty/Row/Figure/Level")), "Level 1/20");
    EXPECT_TRUE(IsShown(In("Visitor", "Trust/Row/Figure/Stars/Star2/Earned")));
    EXPECT_FALSE(IsShown(In("Visitor", "Trust/Row/Figure/Stars/Star3/Earned")));

    QuitAndReturn();
    EXPECT_EQ(Kind(1).TrustLevel.Level.Value(), 2);
    EXPECT_EQ(Kind(1).TrustLevel.Currency.Value(), 100 - blueprintsPrice);
    EXPECT_EQ(World().Currency.TrustEmblems.Value(), emblemsPrice);
}

TEST_F(VisitorsScreen, NothingIsOfferedAfterTheLastStar) {
    auto record = Drive::LateGame();
    auto& trust = record.World.Building.Visitors.Content.front().TrustLevel;
    // The right side is built before the assignment, so the old level can be read there. One step
    // back leaves exactly one star to buy, and the stock of 100 is there to pay for it.
    trust = {.Level = trust.Level - 1, .InStock = 100};
    ReadyFrom(record);
    Press(Button);
    Press(Card(1));
    EXPECT_TRUE(IsShown(In("Visitor", "Trust/Row/Star/Face/Marker")));
    // Loyalty has already reached what the lower star allows. The button comes back at the end,
    // when the last star has lifted the cap.
    EXPECT_FALSE(IsShown(In("Visitor", "Loyalty/Row/Raise")));
    Press(In("Visitor", "Trust/Row/Star"));
    Press(In("TrustStar", "Offer/Buy"));
    EXPECT_FALSE(IsShown(In("TrustStar", "Offer")));
    CloseTopmost();
    EXPECT_FALSE(IsShown(In("Visitor", "Trust/Row/Star")));
    EXPECT_TRUE(IsShown(In("Visitor", "Loyalty/Row/Raise")));
}

TEST_F(VisitorsScreen, AKindThatOpensMovesToTheEndOfTheOpenOnes) {
    ReadyWithoutTutorial();
    // A first blueprint opens a locked kind. Kind 7 gets one before the window opens and kind 4
    // while it is open, so 4 comes after 7 despite its lower id.
    Kind(7).TrustLevel.Currency.Add(1);
    Press(Button);
    Kind(4).TrustLevel.Currency.Add(1);
    Frame();
    EXPECT_EQ(Listed(In("Visitors", "List/Content/Open")), (Names{"Kind1", "Kind2", "Kind7", "Kind4"}));
    // Four of the ten kinds are open by now, which leaves six.
    EXPECT_EQ(Listed(In("Visitors", "List/Content/Locked/Kinds")).size(), 6U);

    // Kinds that are already open get a blueprint too, which does not matter here. With none left
    // to open, the whole locked section disappears.
    for (auto& kind : World().Building.Visitors) {
        kind.TrustLevel.Currency.Add(1);
    }
    EXPECT_FALSE(IsShown(In("Visitors", "List/Content/Locked")));
    Press(Card(10));
    EXPECT_EQ(TextOf("Windows/VisitorWindow/Panel/Header/Title"), "Film Star");
}

struct RoomList : ListWindows {
    static constexpr auto Button = "Hud/BottomBar/Rooms";
    static std::string Row(int id, const std::string& path) {
        return In("RoomList", "List/Content/Room" + std::to_string(id) + "/Row/" + path);
    }
    // A previewed room is on the list before it is bought, and the "Closed" text on its button
    // tells it from an open one.
    static bool IsPreviewed(int id) { return IsShown(Row(id, "Select/Face/Texts/Closed")); }
};

TEST_F(RoomList, ShowsTheOpenRoomsAndOneMoreAndLeadsToThem) {
    ReadyWithoutTutorial();
    const std::string list = In("RoomList", "List/Content");
    Press(Button);
    // Rooms 1 and 14 are open from the start, and room 2 is the one offered next.
    EXPECT_EQ(Listed(list), (Names{"Room1", "Room14", "Room2"}));
    EXPECT_TRUE(IsPreviewed(2));
    Press(Row(2, "Select"));
    EXPECT_EQ(TakeReport().Windows, Names{"RoomOpeningWindow"});
    Press(In("RoomOpening", "Buy"));
    Wait(2);
    CloseTopmost();

    Press(Button);
    // Opens room 13 out of turn, with the list on the screen. It takes its fixed place behind the
    // preview of room 3, so the order does not depend on when a room was opened.
    Room(13).Improvement.Upgrade.Upgrade();
    EXPECT_EQ(Listed(list), (Names{"Room1", "Room14", "Room2", "Room3", "Room13"}));
    EXPECT_FALSE(IsPreviewed(2) || IsPreviewed(13));
    EXPECT_TRUE(IsPreviewed(3));
    Press(Row(2, "Select"));
    EXPECT_EQ(TakeReport().Windows, Names{"RoomWindow"});
}

TEST_F(RoomList, HasEveryRoomThatIsBoughtAndTheInformationDeskInItsTurn) {
    const std::string list = In("RoomList", "List/Content");
    ReadyWithoutTutorial();
    // With these three open, the information desk, room 15, is next in turn.
    for (const int id : {2, 3, 4}) {
        Room(id).Improvement.Upgrade.Upgrade();
    }
    Press(Button);
    EXPECT_TRUE(IsPreviewed(15));
    EXPECT_FALSE(IsShown(Row(15, "Link"))) << "a desk is paid by the minute, and a kind would earn nothing there";
    Press(Row(15, "Select"));
    EXPECT_EQ(TakeReport().Windows, Names{"RoomOpeningWindow"});
    EXPECT_EQ(TextOf("Windows/RoomOpeningWindow/Panel/Header/Title"), "Information Desk");

    CloseTopmost();
    for (auto& room : World().Building.Rooms) {
        if (!room.IsOpen()) {
            room.Improvement.Upgrade.Upgrade();
        }
    }
    Press(Button);
    // In the order of the floor plan. The halls open with the rooms behind them, and are never bought.
    EXPECT_EQ(Listed(list), (Names{"Room1", "Room14", "Room2", "Room3", "Room4", "Room15", "Room5", "Room13", "Room7",
                                   "Room8", "Room9", "Room16", "Room10", "Room11"}));
}

TEST_F(RoomList, AKindIsLinkedToOneRoomAtATime) {
    auto record = Drive::LateGame();
    // Clears the links of the late game and leaves only the first two kinds open, few enough to
    // use them all up below.
    record.World.Building.Visitors = {};
    ReadyFrom(record);
    const std::string kinds = In("Link", "Kinds");
    Press(Button);
    EXPECT_FALSE(IsShown(Row(1, "Link")));
    Press(Row(2, "Link"));
    EXPECT_EQ(Listed(kinds), (Names{"Kind1", "Kind2"}));
    // Read before the tap, while the card is still on offer, to compare it with the row
    // afterwards.
    const std::string bonus = TextOf(kinds + "/Kind2/Card/Face/Bonus");
    Press(kinds + "/Kind2/Card");
    EXPECT_EQ(TextOf(Row(2, "Link/Face/Linked/Bonus")), bonus);
    Press(Row(3, "Link"));
    // Kind 2 is now taken by room 2, so only kind 1 can be offered to room 3. After that nobody is
    // left for room 11, and the window says so.
    EXPECT_EQ(Listed(kinds), Names{"Kind1"});
    Press(kinds + "/Kind1/Card");
    Press(Row(11, "Link"));
    EXPECT_TRUE(IsShown(In("Link", "None")));
    CloseTopmost();

    // On a row that already has a kind, the button releases it at once.
    Press(Row(3, "Link"));
    EXPECT_TRUE(IsShown(Row(3, "Link/Face/Empty")));
    for (int run = 0; run < 2; ++run) {
        // A link is stored on both sides, as the kind's id in the room and the room's id in the
        // kind. Both have to agree, and the release must have cleared both, before and after a
        // restart.
        EXPECT_EQ(std::pair(Room(2).LinkedVisitorId.Value(), Kind(2).LinkedRoomId.Value()), std::pair(2, 2));
        EXPECT_FALSE(Room(3).LinkedVisitorId.IsBusy() || Kind(1).LinkedRoomId.IsBusy());
        QuitAndReturn();
    }
}

} // namespace
} // namespace Game
