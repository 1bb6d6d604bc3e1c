/*
 * Plays the mall's rooms by tapping their floors and the windows that open, and compares the
 * game's state with the texts, models and camera that the player sees. The helpers Press, Visit
 * and Choose wait after a tap until windows have moved, while SpentOn measures the tap alone. Some
 * tests set levels or balances directly to reach a state quickly, so what is on screen has to
 * follow changes it did not cause. Relaunch quits and starts again, to check what was saved.
 */
#include "Drive/Monkey.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/MeshView.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Engine/World/TouchCamera.h"
#include "Game/Core/World/WorldState.h"
#include "Game/UI/Windows/Room/RoomWindow.h"
#include "Scenes/World/FloorPlan.h"
#include "Support/PlayTest.h"
#include "Support/Screens.h"

namespace Game {
namespace {

using Core::World::WorldState;
using Engine::Camera;
using Names = std::vector<std::string>;
using Zelt::UI::Windows::Window;

// The paths build on one another, so their order matters: strings in one file are initialised from
// top to bottom, and a path has to come after its prefix.
const std::string Body = "Windows/RoomWindow/Panel/Body/";
const std::string Card = Body + "Upgrades/Card/";
const std::string Upgrade = Card + "Offer/Action/Upgrade";
const std::string Bonus = Card + "Offer/Effects/Bonus/Value";
const std::string Energy = Card + "Offer/Effects/Energy/Value";
const std::string LevelNotice = Card + "About/Texts/Requirement/Level/Text";
const std::string EnergyNotice = Card + "About/Texts/Requirement/Energy/Text";
const std::string Training = Body + "Administrator/Profile/Training/";
const std::string Offer = "Windows/RoomOpeningWindow/Panel/Body/";
const std::string Buy = Offer + "Buy";

// Room ids, as GetItem takes them, unlike the list places below, which are indexes into Items().
constexpr int Cafe = 2;
constexpr int Grocer = 3;
constexpr int FrontHall = 6;
// Places in the café's list.
constexpr int Decor = 0;
constexpr int FirstCounter = 1;
constexpr int SecondCounter = 2;
constexpr int Tables = 4;

struct Rooms : Support::PlayTest {
    static auto& Currency() { return WorldState::Instance().Currency; }
    // Looks the room up on each call, so the tests carry no reference to its state over a
    // Relaunch.
    static auto& Room(int id) { return *WorldState::Instance().Building.Rooms.GetItem(id); }
    static auto& Level(int room, int item) { return Room(room).Items()[item]->Upgrade.Level; }
    static bool IsOn(const std::string& path) { return Find(path).Find<Zelt::Switches::Common::IState>()->IsOn(); }
    static Engine::Vector3 CameraPosition() { return Camera::Main()->Owner().Position(); }
    static bool CanPan() { return Find("Camera").Find<Engine::TouchCamera>()->IsEnabled(); }

    /// Empty while it is not shown.
    static std::string Shown(const std::string& path) {
        // Hidden and empty give the same result, so one comparison checks both the text and
        // whether the player sees it.
        return Find(path).IsActiveInHierarchy() ? Find(path).Find<Engine::Text>()->Value() : "";
    }

    /// The model of an item's first piece, or nothing while it is hidden.
    static std::string Look(const std::string& room, const std::string& item) {
        const auto& content = Find("Mall/" + room + "/Interior/" + item + "/Content");
        return content.IsActiveInHierarchy() ? content.FindAll<Engine::MeshView>().front()->Model() : "";
    }

    void Press(const std::string& path) {
        Tap(path);
        Wait(0.8);
    }

    void Visit(const std::string& room) {
        // Open windows have to go first, so that the tap lands on the room and not on one of them.
        Leave();
        Press("Mall/" + room + "/Ground");
    }

    void Leave() {
        // Stops after ten steps, so a window that refuses to close makes a later check fail
        // instead of hanging the test. With no window open, it does nothing.
        for (int i = 0; i < 10 && !OpenWindows().empty(); ++i) {
            Back();
            Wait(0.8);
        }
    }

    void Choose(int item) { Press(Body + "Upgrades/List/Content/Item" + std::to_string(item)); }
    Names OpenWindows() { return TakeReport().Windows; }

    // Ends with the café bought and its room window open, which lets the tests call Choose right
    // away. The billion in money keeps prices from getting in the way.
    void ReadyInTheCafe() {
        ReadyWithoutTutorial();
        Currency().Money.Set(1e9);
        Visit("Cafe");
        Press(Buy);
    }

    void Relaunch() {
        Quit();
        Restart();
        Ready();
    }

    /// Counted from what is spent, since money comes in all the while.
    double SpentOn(const std::string& path) {
        double spent = 0;
        double before = Currency().Money.Value();
        // Adds up the falls and ignores the rises: from 100 to 70 counts 30, and going on to 90
        // gives 70 - 90, which is cut to 0. There is no wait after the tap, so what is spent later
        // does not count.
        const auto counting = Currency().Money.ValueChanged.Subscribe(
            [&](double money) { spent += std::max(std::exchange(before, money) - money, 0.0); });
        Tap(path);
        return spent;
    }

    /// The game looks at it for as long as it is set.
    Data::Configs::MissionConfig Mission;
};

TEST_F(Rooms, BuyingARoomLeadsToItsWindowAndBackToWhereTheCameraWas) {
    ReadyWithoutTutorial();
    const Engine::Vector3 start = CameraPosition();
    int closings = 0;
    const auto counting = Find("Windows/RoomOpeningWindow").Find<Window>()->Closing.Subscribe([&] { ++closings; });

    Visit("Cafe");
    EXPECT_EQ(OpenWindows(), Names{"RoomOpeningWindow"});
    EXPECT_FALSE(CanPan());
    Press("Windows/RoomOpeningWindow/Backdrop");
    // Turning the offer down must put the camera back where it stood before the visit.
    EXPECT_LT(glm::distance(CameraPosition(), start), 0.01F);

    Visit("Cafe");
    EXPECT_EQ(SpentOn(Buy), Room(Cafe).Config.OpenPrice);
    Wait(1);
    // The offer has closed once by the tap on the backdrop and once by the purchase. A third
    // closing would mean that buying closes it twice.
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(OpenWindows(), Names{"RoomWindow"});
    // Buying the café opens the front hall as well, with its decor in place but its vending still
    // to be bought.
    EXPECT_EQ(Look("FrontHall", "Improvement"), "Models/FrontHall/Decor1");
    EXPECT_EQ(Look("FrontHall", "Vending"), "");

    // Choosing an item must not change where the camera returns to: it is the position before the
    // visit, not one taken up inside the window.
    Choose(Tables);
    Press("Windows/RoomWindow/Panel/Header/Close");
    EXPECT_LT(glm::distance(CameraPosition(), start), 0.01F);
    EXPECT_TRUE(CanPan());

    Relaunch();
    EXPECT_EQ(Level(Cafe, Decor).Value(), 1);
    EXPECT_TRUE(Room(FrontHall).IsOpen());
}

TEST_F(Rooms, ARoomIsNotSoldWithoutItsLevelItsEnergyOrItsPrice) {
    ReadyInTheCafe();
    const std::string notices = Offer + "Card/Texts/Requirement/";
    // Expects the two notices as given, where an empty text means not shown, and in any case a
    // button that is off, no money spent and a room that stays closed.
    const auto expectRefused = [&](const std::string& level, const std::string& energy) {
        Visit("Grocer");
        EXPECT_EQ(Shown(notices + "Level/Text"), level);
        EXPECT_EQ(Shown(notices + "Energy/Text"), energy);
        EXPECT_FALSE(IsOn(Buy));
        EXPECT_EQ(SpentOn(Buy), 0);
        EXPECT_FALSE(Room(Grocer).IsOpen());
    };
    const int needed = Room(Grocer).Improvement.Upgrade.Config.Requirement(0)->LevelTargetRoom;
    expectRefused(fmt::format("Needs Corner Café at level {}", needed), "");

    // The decor now meets the level that is needed, but these levels also use up energy, so the
    // other notice takes over.
    Level(Cafe, Decor).Set(25);
    Level(Cafe, FirstCounter).Set(21);
    expectRefused(
        "", fmt::format("Needs {} spare energy. Upgrade the Power Room!", Room(Grocer).Config.Improvement.Energy));

    // Raising room 14 frees enough energy, and without money the price is the last obstacle. It
    // has no notice; the button is simply off.
    Level(14, Decor).Set(20);
    Currency().Money.Set(0);
    expectRefused("", "");

    // Exactly the price is enough, with nothing left over.
    Currency().Money.Set(Room(Grocer).Config.OpenPrice);
    EXPECT_TRUE(IsOn(Buy));
    Press(Buy);
    EXPECT_TRUE(Room(Grocer).IsOpen());

    Visit("MiddleHall");
    EXPECT_FALSE(Find(Buy).IsActiveInHierarchy());
    EXPECT_EQ(Support::UnfitTexts(), Names{});
}

TEST_F(Rooms, ARoomBoughtWhileItsOfferClosesStillShowsItsWindow) {
    ReadyWithoutTutorial();
    const Engine::Vector3 start = CameraPosition();
    Visit("Cafe");
    // Closing starts here, and the room opens in the same moment, with no frame in between. The
    // offer's way out must neither swallow the room window nor give panning back while that window
    // is up.
    Find("Windows/RoomOpeningWindow").Find<Window>()->Close();
    Room(Cafe).Improvement.Upgrade.Upgrade();
    Wait(1);
    EXPECT_EQ(OpenWindows(), Names{"RoomWindow"});
    EXPECT_FALSE(CanPan());
    Press("Windows/RoomWindow/Panel/Header/Close");
    // The position to return to is still the one from before the offer, although the second window
    // opened while the first was closing.
    EXPECT_LT(glm::distance(CameraPosition(), start), 0.01F);
}

TEST_F(Rooms, ItemsAreBoughtUpgradedPreviewedAndKept) {
    ReadyInTheCafe();
    for (const auto& [item, name, model] : {std::tuple{FirstCounter, "Counter1", "Models/Cafe/Counter"},
                                            std::tuple{Tables, "Table", "Models/Cafe/Table"}}) {
        SCOPED_TRACE(name);
        const std::string first = std::string(model) + "1";
        EXPECT_EQ(Look("Cafe", name), "");
        Choose(item);
        // Choosing an item not yet bought shows a preview of its first look in the room.
        EXPECT_EQ(Look("Cafe", name), first);
        const auto& piece =
            Find(std::string("Mall/Cafe/Interior/") + name).FindAll<Engine::MeshView>().front()->Owner();
        EXPECT_TRUE(WaitUntil([&] { return piece.LocalScale().x > 1.02F; }, 2)) << "it pulses";
        Choose(Decor);
        // The pulse must be undone exactly when another item is chosen, or the piece would stay
        // enlarged.
        EXPECT_EQ(piece.LocalScale().x, 1);
        EXPECT_EQ(Look("Cafe", name), "");

        Choose(item);
        for (int level = 1; level <= 4; ++level) {
            // Read before the tap, because the upgrade changes the price to that of the next
            // level.
            const double price = Room(Cafe).Items()[item]->Upgrade.UpgradePrice.Value();
            EXPECT_NEAR(SpentOn(Upgrade), price, 1);
            EXPECT_EQ(Level(Cafe, item).Value(), level);
        }
        // At level 4 the preview already shows the look of level 5. With the decor chosen instead,
        // the room goes back to the look that was paid for.
        EXPECT_EQ(Look("Cafe", name), std::string(model) + "2") << "the next level has a new look";
        Choose(Decor);
        EXPECT_EQ(Look("Cafe", name), first);
    }

    Level(Cafe, Tables).Set(14);
    EXPECT_EQ(Look("Cafe", "Table"), "Models/Cafe/Table2") << "no preview while it is not selected";
    // The decor was chosen last and is at level 1. A card that still listened to the tables would
    // now show their level 14.
    EXPECT_EQ(Shown(Card + "About/Texts/Title/Level"), "Level 1/25") << "the card has let go of it";

    Relaunch();
    EXPECT_EQ(Level(Cafe, FirstCounter).Value(), 4);
    EXPECT_EQ(Look("Cafe", "Counter1"), "Models/Cafe/Counter1");
    EXPECT_EQ(Look("Cafe", "Counter2"), "");
    EXPECT_EQ(Look("Cafe", "Table"), "Models/Cafe/Table2");
}

TEST_F(Rooms, TheCardTellsWhatTheNextLevelBrings) {
    ReadyInTheCafe();
    struct Case {
        int Item;
        int Level;
        std::string Bonus;
        std::string Energy;
    };
    const auto items = Room(Cafe).Config.Items();
    // Builds the text for a value that grows, such as "5 <color=#68F500>+1</color>". With an empty
    // first part, as for an item not yet bought, the space before the tag remains.
    const auto rising = [](auto now, double by) { return fmt::format("{} <color=#68F500>+{}</color>", now, by); };
    const auto& decor = *items[Decor];
    const auto& tables = *items[Tables];
    // A counter gets faster with its level: 8 seconds at level 1, less 20 steps of 0.15, are 5
    // seconds at level 21. That row has no coloured part, since there is no next level to
    // announce.
    for (const Case& each :
         std::vector<Case>{{Decor, 2, rising(decor.BonusAt(2), decor.IncreaseBonus), "5 <color=#FF5858>+1</color>"},
                           {FirstCounter, 0, " <color=#68F500>8s</color>", "<color=#FF5858>+1</color>"},
                           {FirstCounter, 1, "8s <color=#68F500>-0.15s</color>", "1 <color=#FF5858>+1</color>"},
                           {FirstCounter, 21, "5s", "21"},
                           {Tables, 0, rising("", tables.Bonus), ""},
                           {Tables, 1, rising(tables.Bonus, tables.IncreaseBonus), ""}}) {
        Choose(each.Item);
        // Set after the item is chosen, so the card has to update while it is on show.
        Level(Cafe, each.Item).Set(each.Level);
        EXPECT_EQ(Shown(Bonus), each.Bonus);
        EXPECT_EQ(Shown(Energy), each.Energy);
    }
}

TEST_F(Rooms, AnUpgradeWaitsForALevelAndSpendsNothingMeanwhile) {
    ReadyInTheCafe();
    Choose(SecondCounter);
    EXPECT_EQ(Shown(LevelNotice), "Needs Corner Café at level 2");
    EXPECT_EQ(SpentOn(Upgrade), 0);
    // The level of the room is that of its decor. Buying the café gave level 1, so a single
    // upgrade meets the need for level 2.
    Choose(Decor);
    Tap(Upgrade);
    Choose(SecondCounter);
    EXPECT_EQ(Shown(LevelNotice), "");
    EXPECT_GT(SpentOn(Upgrade), 0);

    Choose(Tables);
    // More taps than can succeed: the tables stop at level 10 because the café is still at level 2
    // and the next step needs level 6. The two taps left over must do nothing.
    for (int i = 0; i < 12; ++i) {
        Tap(Upgrade);
    }
    EXPECT_EQ(Level(Cafe, Tables).Value(), 10);
    EXPECT_FALSE(IsOn(Upgrade));
    EXPECT_EQ(Shown(LevelNotice), "Needs Corner Café at level 6");

    Level(Cafe, Tables).Set(30);
    const double money = Currency().Money.Value();
    // Raises the click directly, past a button that would not take a tap, to check that the
    // upgrade itself refuses beyond the highest level.
    Find(Upgrade).Find<Engine::Button>()->Clicked.Raise();
    EXPECT_EQ(Currency().Money.Value(), money) << "at the highest level";
}

TEST_F(Rooms, AnUpgradeWaitsForEnergyFromThePowerRoom) {
    ReadyInTheCafe();
    const auto& energy = WorldState::Instance().Building.Energy;
    // Uses up energy through the decor until fewer than 3 units are spare. The second condition
    // ends the loop at the highest level, should energy still be left.
    while (energy.IsEnough(3) && !Level(Cafe, Decor).IsMax()) {
        Level(Cafe, Decor).Upgrade(1);
    }
    Choose(FirstCounter);
    // Spends the rest on the counter and stops as soon as the button turns off; nine taps are the
    // upper bound.
    for (int i = 0; i < 9 && IsOn(Upgrade); ++i) {
        Tap(Upgrade);
    }
    const int reached = Level(Cafe, FirstCounter).Value();
    EXPECT_EQ(Shown(EnergyNotice), "Needs 1 spare energy. Upgrade the Power Room!");
    EXPECT_EQ(SpentOn(Upgrade), 0);

    Visit("Power");
    // A room window opens with an item already chosen, so Upgrade can be tapped at once. This one
    // supplies the unit of energy that was missing.
    EXPECT_GT(SpentOn(Upgrade), 0);
    Visit("Cafe");
    Choose(FirstCounter);
    EXPECT_EQ(Shown(EnergyNotice), "");
    Tap(Upgrade);

    Relaunch();
    // One level more than before: the refused tap has not counted, and the one after the Power
    // Room has.
    EXPECT_EQ(Level(Cafe, FirstCounter).Value(), reached + 1);
}

TEST_F(Rooms, GemsBuyAnAdministratorExperienceUpToTheHighestLevel) {
    ReadyInTheCafe();
    Press(Body + "Tabs/Administrator");
    Currency().Gems.Set(15);
    // Progress made before the purchase must be kept, so these 3 points still show afterwards, as
    // 3/75.
    Room(Cafe).Administrator.Experience.LevelProgress.SetCurrent(3);
    Tap(Training + "Buy");
    EXPECT_EQ(Shown(Training + "Experience/Value"), "3/75");
    EXPECT_EQ(Shown(Body + "Administrator/Profile/About/Texts/Bonus"), "Room profit +20.00%");
    EXPECT_EQ(Support::UnfitTexts(), Names{});
    // The first purchase took 10 of the 15 gems. The 5 that remain are too few, so this tap must
    // change nothing, as the checks after the relaunch confirm.
    Tap(Training + "Buy");

    Relaunch();
    EXPECT_EQ(Currency().Gems.Value(), 5);
    EXPECT_EQ(Room(Cafe).Administrator.Experience.Level.Value(), 5);

    Visit("Cafe");
    Press(Body + "Tabs/Administrator");
    // Enough experience to reach the highest level at once. There is nothing left to buy then, and
    // the value is shown without a target after a slash.
    Room(Cafe).Administrator.Experience.Add(1e4, false);
    EXPECT_FALSE(Find(Training + "Buy").IsActive());
    EXPECT_EQ(Shown(Training + "Experience/Value").find('/'), std::string::npos);
}

TEST_F(Rooms, AMissionLeadsToItsRoomOrItem) {
    ReadyWithoutTutorial();
    const Engine::Vector3 start = CameraPosition();
    const std::string go = "Windows/MissionsWindow/Panel/Body/Group1/Mission/Solve";
    // Puts a mission of the given kind in the first place of the list and opens the missions
    // window. The windows are closed first, and the camera must be back at its start, so each
    // mission is followed from the same position.
    const auto show = [&](Data::MissionType type, int room, int item) {
        Mission = {.MissionType = type,
                   .RoomId = room,
                   .TotalContentIds = item,
                   .ContentRequiredCount = 1,
                   .TargetProgress = 9,
                   .Description = "mission.open_room"};
        Leave();
        EXPECT_LT(glm::distance(CameraPosition(), start), 0.01F);
        WorldState::Instance().Missions.GetItem(1)->Mission.Set(Mission);
        Press("Hud/BottomBar/Missions");
    };
    const auto solve = [&](Data::MissionType type, int room, int item) {
        show(type, room, item);
        Press(go);
        return OpenWindows();
    };
    show(Data::MissionType::PurchaseContent, Cafe, 1);
    EXPECT_FALSE(CanTap(go)) << "a place in a closed room";
    EXPECT_EQ(solve(Data::MissionType::PurchaseRoom, Cafe, 0), Names{"RoomOpeningWindow"});
    Press(Buy);
    show(Data::MissionType::UpgradeServicePlace, Grocer, 1);
    EXPECT_FALSE(CanTap(go));
    // Opens the room behind the missions window, which stays up. Its button has to become usable
    // without being opened again.
    Room(Grocer).Improvement.Upgrade.Upgrade();
    EXPECT_TRUE(CanTap(go)) << "as soon as the room opens";

    EXPECT_EQ(solve(Data::MissionType::UpgradeServicePlace, Cafe, 2), Names{"RoomWindow"});
    EXPECT_EQ(Shown(Card + "About/Texts/Title/Name"), "Second counter");
    EXPECT_NE(Look("Cafe", "Counter2"), "") << "its preview";
    // The item number counts within the kind of mission: 2 among the service places was the second
    // counter, and 1 among the contents is the tables. The counter's preview has to go when the
    // tables are chosen.
    EXPECT_EQ(solve(Data::MissionType::PurchaseContent, Cafe, 1), Names{"RoomWindow"});
    EXPECT_EQ(Shown(Card + "About/Texts/Title/Name"), "Bistro tables");
    EXPECT_EQ(Look("Cafe", "Counter2"), "");
}

TEST_F(Rooms, EveryItemOfEveryRoomFitsItsCardAndIsSeenAboveTheWindow) {
    ReadyFrom(Drive::LateGame());
    auto& window = *Find("Windows/RoomWindow").Find<UI::Windows::Room::RoomWindow>();
    const auto plan = Scenes::World::FloorPlan::Load();
    for (const auto& room : plan.Rooms) {
        SCOPED_TRACE(room.Name);
        Visit(room.Name);
        auto& state = Room(room.Id);
        // These parts of the window must be there exactly when the room has a use for them: an
        // administrator, places that serve, or a need for energy.
        EXPECT_EQ(Find(Body + "Tabs").IsActive(), state.Administrator.IsAvailable);
        EXPECT_EQ(Find(Body + "Metrics/Flow").IsActive(), !room.ServicePlaces.empty());
        EXPECT_EQ(Find(Body + "Metrics/Energy").IsActive(), state.Config.UsesEnergy());
        for (const Improved::ImprovedState* item : state.Items()) {
            // Selects through the window itself and not by a tap, so no tile has to be within
            // reach. The frame lets the texts be laid out before they are measured.
            window.SelectContent(*item);
            Frame();
            EXPECT_EQ(Support::UnfitTexts(), Names{});
        }
        if (state.Administrator.IsAvailable) {
            // No blank band between the tiles and the tabs, whether the tiles fill one row or two.
            float tiles = INFINITY;
            // Finds the lower edge of the lowest visible tile; inactive tiles are passed over, as
            // they take no part in the layout. The gap down to the tabs must stay under 60 design
            // units.
            for (const auto& tile : Find(Body + "Upgrades/List/Content").Children()) {
                if (tile->IsActive()) {
                    tiles = std::min(tiles, Engine::RectTransform::Of(*tile).OnScreen().Area.Min.y);
                }
            }
            const float tabs = Engine::RectTransform::Of(Find(Body + "Tabs")).OnScreen().Area.Max.y;
            EXPECT_LT((tiles - tabs) / Engine::Canvas::Scale(), 60);
        }
        Wait(0.6);
        const float bottom = Engine::RectTransform::Of(Find("Windows/RoomWindow/Panel")).OnScreen().Area.Max.y;
        const float top = Engine::RectTransform::Of(Find("Currencies/Bar")).OnScreen().Area.Min.y;
        // The last item is still selected, so the camera should be aimed at its close-up. That
        // point must lie in the middle of a screen 486 wide, and about halfway between the top of
        // the window and the currency bar.
        const Engine::Vector2 seen = Camera::Main()->WorldToScreen(room.Contents.back().CloseUp().Target);
        EXPECT_NEAR(seen.x, 243, 1);
        EXPECT_NEAR(seen.y, (bottom + top) / 2, 60);
    }
}

TEST_F(Rooms, TheCameraAimsAgainWhenTheScreenChangesUnderAnOpenWindow) {
    ReadyFrom(Drive::LateGame());
    const std::pair<std::string, Engine::Vector2> cases[] = {{"Cafe", {1280, 720}}, {"Bookshop", {768, 1024}}};
    for (const auto& [room, size] : cases) {
        SCOPED_TRACE(room);
        // Each round starts from the same upright screen, so the window is open before the size
        // changes to a wide or a squarer one.
        Engine::Screen::Current().Resize({486, 1080});
        Visit(room);
        Engine::Screen::Current().Resize(size);
        Wait(1);
        // Where the camera went after the change must match where a fresh visit at the new size
        // takes it, in both position and zoom.
        const Engine::Vector3 resized = CameraPosition();
        const float resizedSize = Camera::Main()->Size();
        Visit(room);
        EXPECT_LT(glm::distance(CameraPosition(), resized), 0.01F);
        EXPECT_NEAR(Camera::Main()->Size(), resizedSize, 0.01F);
        Leave();
        EXPECT_TRUE(CanPan());
    }
}

TEST_F(Rooms, AMonkeyInTheWindowsLeavesThemAndTheCameraUsable) {
    ReadyInTheCafe();
    for (int round = 0; round < 10; ++round) {
        Drive::Monkey(*this, 4);
        Wait(6);
        // However the monkey left things, ten steps back must close what is open and give panning
        // back.
        Leave();
        ASSERT_TRUE(CanPan());
        // The café was bought at the start, so its floor must lead to the room window and no
        // longer to the offer.
        Visit("Cafe");
        ASSERT_EQ(OpenWindows(), Names{"RoomWindow"});
    }
}

} // namespace
} // namespace Game
