/*
 * Plays the tutorial from its first step to the handover, on several screens and languages, after
 * restarts, without money and under deliberate mischief. Drive::TakeTutorialTurn() does what the
 * tutorial asks for next, and the loops around it check the state between turns or disturb it.
 * Tests that play to the end finish in ExpectTheGameIsThePlayers(), which checks that everything
 * the tutorial held back is free again.
 */
#include "Drive/Monkey.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/ScrollView.h"
#include "Engine/Storage/Files.h"
#include "Engine/World/TouchCamera.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Rooms/Room.h"
#include "Game/Selectable/TapOnField.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/Parts/RoomContentParts.h"
#include "Services/Analytics.h"
#include "Services/LocalAds.h"
#include "Support/PlayTest.h"
#include "Support/Screens.h"
#include "Zelt/UI/Windows/Window.h"

#include <gmock/gmock.h>

namespace {

using Engine::SystemLanguage;
using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public Support::PlayTest {
protected:
    using PlayTest::PlayTest;

    // Asks the current GameInfo each time, so no reference from before a restart is kept.
    static auto& World() { return Game::Core::GameInfo::Instance().World(); }
    static bool IsBannerUp() { return Services::LocalAds::Current().Presenter.Banner().has_value(); }

    /// Of the three things that the tutorial has the player buy, and of all else in the café.
    static int Purchases() {
        // Levels are added up, so a second upgrade of the same item counts as well and would break
        // the exact 3 expected at the end.
        int levels = 0;
        for (const auto* item : World().Building.Rooms.GetItem(2)->Items()) {
            levels += item->Upgrade.Level.Value();
        }
        return levels;
    }

    // To be called as soon as the tutorial is over, while the missions window is still open. It
    // closes that window itself, and only then looks for the clock to run and the banner to show.
    void ExpectTheGameIsThePlayers() {
        EXPECT_TRUE(TakeReport().TutorialCompleted);
        EXPECT_THAT(TakeReport().Windows, ElementsAre("MissionsWindow"));
        EXPECT_EQ(Purchases(), 3);
        for (const std::string group : {"1", "2", "3"}) {
            EXPECT_TRUE(CanTap("Windows/MissionsWindow/Panel/Body/Group" + group + "/Mission/Collect"));
        }
        Back();
        const auto time = World().WorldTime.Value();
        Wait(3);
        EXPECT_GT(World().WorldTime.Value(), time);
        EXPECT_TRUE(IsBannerUp());
        EXPECT_TRUE(Engine::Camera::Main()->Owner().Find<Engine::TouchCamera>()->IsEnabled());
        // Checks closed windows too, since a lock left on one of them would only be noticed when
        // the player opens it.
        for (const auto* window : Find("Windows").FindAll<Zelt::UI::Windows::Window>()) {
            EXPECT_FALSE(window->IsLocked) << window->Owner().Path();
        }
        for (const char* path : {"Hud/Sides/Left", "Hud/Sides/Right", "Hud/TopBar/Settings", "Hud/BottomBar"}) {
            EXPECT_EQ(Engine::RectTransform::Of(Find(path)).OnScreen().Alpha, 1) << path;
        }

        Tap("Mall/Cafe/Ground");
        Wait(1);
        const std::string page = "Windows/RoomWindow/Panel/Body/Upgrades/";
        EXPECT_TRUE(Find(page + "List").Find<Engine::ScrollView>()->IsVertical());
        EXPECT_TRUE(CanTap(page + "List/Content/Item2"));
        EXPECT_TRUE(CanTap(page + "Card/Offer/Action/Upgrade"));
    }
};

struct Device {
    SystemLanguage Language;
    Engine::Vector2 Size;
};

class TutorialOnDevice : public testing::WithParamInterface<Device>, public Tutorial {
protected:
    TutorialOnDevice() : Tutorial(OptionsFor(GetParam())) {}

    /// Once the dialog has come to rest: Mari stands on the screen, and above every window that is open.
    void ExpectTheDialogToCoverNoWindow() {
        const auto area = [](const std::string& path) { return Engine::RectTransform::Of(Find(path)).OnScreen(); };
        const std::string dialog = "Tutorial/Beginner/Dialog/Panel";
        // A dialog that is still fading in may also be moving, so its place is judged only at full
        // opacity.
        if (!Find(dialog).IsActiveInHierarchy() || area(dialog).Alpha < 1) {
            return;
        }
        EXPECT_LE(area(dialog + "/Portrait/Guide").Area.Max.y, GetParam().Size.y);
        for (const std::string& window : TakeReport().Windows) {
            // On-screen areas count y upwards: the lower edge of the dialog must not be below the
            // upper edge of a window's panel.
            EXPECT_GE(area(dialog).Area.Min.y, area("Windows/" + window + "/Panel").Area.Max.y) << window;
        }
    }

    // Static, because the constructor calls it before the Tutorial base it feeds has been built.
    static Options OptionsFor(const Device& device) {
        Options options;
        options.Size = device.Size;
        options.DeviceLanguage = device.Language;
        return options;
    }
};

TEST_P(TutorialOnDevice, IsFinishedByTouchesWhileTheClockStands) {
    Ready();
    const auto time = World().WorldTime.Value();
    for (int turns = 0; Drive::IsTutorialRunning(); ++turns) {
        // A step that no touch can complete would loop for good. The limit turns that into a
        // failure, here and in the other loops.
        ASSERT_LT(turns, 60);
        EXPECT_EQ(World().WorldTime.Value(), time);
        EXPECT_FALSE(IsBannerUp());
        EXPECT_THAT(Support::UnfitTexts(), IsEmpty());
        // At most one thing may be open to a tap, so the player cannot leave the path; none is
        // allowed while a step is still coming in.
        EXPECT_LE(List().size(), 1) << testing::PrintToString(List());
        ExpectTheDialogToCoverNoWindow();
        if (CanTap("Tutorial/Beginner/Area")) {
            const auto* field = Engine::Camera::Main()->Owner().Find<Game::Selectable::TapOnField>();
            // This step wants a touch in the world and not on a button. The hand's y counts from
            // the top and TargetAt() takes it from the bottom: on a screen 1080 high, 300 becomes
            // 780.
            const Engine::Vector2 hand = Drive::WhereTheHandPoints().value();
            EXPECT_EQ(field->TargetAt({hand.x, GetParam().Size.y - hand.y}), &Find("Mall/Cafe/Ground"));
        }
        Drive::TakeTutorialTurn(*this);
    }
    ExpectTheGameIsThePlayers();

    const std::string events = Engine::ReadFile(Services::LocalAnalytics::Current().File()).value();
    std::size_t position = 0;
    for (const std::string step :
         {"welcome", "open_room", "buy_service_place", "buy_content", "open_missions", "finish"}) {
        // The search goes on from the last place found, so the steps must stand in the log in this
        // order and not merely be there.
        position = events.find("tutorial_" + step, position);
        ASSERT_NE(position, std::string::npos) << step;
    }
}

// The language names the test, and test names must differ, so each language can appear here only
// once.
INSTANTIATE_TEST_SUITE_P(
    Each, TutorialOnDevice,
    testing::Values(Device{SystemLanguage::English, {486, 1080}}, Device{SystemLanguage::German, {1080, 1920}},
                    Device{SystemLanguage::Indonesian, {1920, 1080}}, Device{SystemLanguage::Portuguese, {768, 1024}},
                    Device{SystemLanguage::Russian, {360, 900}}, Device{SystemLanguage::Spanish, {1440, 3200}}),
    [](const auto& test) { return std::string(Engine::LanguageName(test.param.Language)); });

class TutorialAfterPurchases : public testing::WithParamInterface<int>, public Tutorial {};

TEST_P(TutorialAfterPurchases, GoesOnHoursLaterWithoutAnyMoney) {
    Ready();
    // For a parameter of 0 no turn is taken, and the game is left right at the start.
    for (int turns = 0; Purchases() < GetParam(); ++turns) {
        ASSERT_LT(turns, 60);
        Drive::TakeTutorialTurn(*this);
    }
    // Emptied just before quitting, so whatever the remaining purchases cost has to come from the
    // tutorial itself.
    World().Currency.Money.Set(0);
    Quit();
    WallClock().Advance(7200);
    Restart();
    Ready();
    EXPECT_EQ(Purchases(), GetParam());
    ASSERT_TRUE(Drive::FollowTutorial(*this));
    ExpectTheGameIsThePlayers();
}

// The end of the range is left out, so this gives 0, 1, 2 and 3 purchases.
INSTANTIATE_TEST_SUITE_P(Any, TutorialAfterPurchases, testing::Range(0, 4));

TEST_F(Tutorial, TopsUpOnlyWhatIsLacking) {
    Ready();
    EXPECT_EQ(World().Currency.Money.Value(), 1500);
    auto& cafe = *World().Building.Rooms.GetItem(2);
    // Read before any turn is taken, because the expected remainder is worked out from this first
    // price.
    const double counterPrice = cafe.Service.GetItem(1)->Upgrade.UpgradePrice.Value();
    for (int turns = 0; Purchases() < 2; ++turns) {
        ASSERT_LT(turns, 60);
        // Money is set only while the upgrade cannot be tapped yet. Once it can, the sum is left
        // alone, so anything added or spent from then on shows in the result.
        if (cafe.IsOpen() && !CanTap("Windows/RoomWindow/Panel/Body/Upgrades/Card/Offer/Action/Upgrade")) {
            World().Currency.Money.Set(counterPrice);
        }
        Drive::TakeTutorialTurn(*this);
    }
    // Half the price must remain: from 600 that would be 300, give or take 1. A needless gift
    // would leave more.
    EXPECT_NEAR(World().Currency.Money.Value(), 0.5 * counterPrice, 1);
}

TEST_F(Tutorial, SelectingAnItemCompletesOnlyAStepThatHasBegun) {
    using namespace Game::Tutorial;
    Ready();
    const std::string page = "Windows/RoomWindow/Panel/Body/Upgrades/";
    for (int turns = 0; !CanTap(page + "List/Content/Item1"); ++turns) {
        ASSERT_LT(turns, 60);
        Drive::TakeTutorialTurn(*this);
    }
    // A second copy of the step, wired to the real room, list and button. It is initialised but
    // never begun, so it sees the same selection as the tutorial's own step.
    auto& notBegun = Find("Tutorial")
                         .Add<Parts::SelectRoomContentPart>(
                             {.Room = *Find("Mall/Cafe").Find<Game::GameWorld::Rooms::Common::Room>(),
                              .ScrollRoomContent = *Find(page + "List").Find<Engine::ScrollView>(),
                              .Hand = *Find(page + "List/Content/Item1/Hand").Find<Hand>(),
                              .UpgradeButton = *Find(page + "Card/Offer/Action/Upgrade").Find<Engine::Button>(),
                              .ContentType = Common::ContentType::ServicePlace});
    // In place before Init(), so that a completion during Init() fails the test too.
    const Engine::Subscription listening = notBegun.Completed.Subscribe([] { ADD_FAILURE(); });
    notBegun.Init(Game::Core::GameInfo::Instance());
    Drive::TakeTutorialTurn(*this);
    // The selection did go through for the step that had begun, as the upgrade is now within
    // reach.
    EXPECT_TRUE(CanTap(page + "Card/Offer/Action/Upgrade"));
}

TEST_F(Tutorial, NoMischiefAtAnyTurnGetsThePlayerStuck) {
    Ready();
    const Engine::Vector2 size = Engine::Screen::Current().Size();
    for (int turns = 0; Drive::IsTutorialRunning(); ++turns) {
        ASSERT_LT(turns, 60);
        Away(3600);
        Zoom(2);
        if (const auto hand = Drive::WhereTheHandPoints()) {
            // One drag starts at the hand and ends in a corner, the other ends at the hand.
            // Neither is a tap on the target, and neither may leave the tutorial stuck.
            Drag(*hand, {0, 0});
            Drag({size.x, 0}, *hand);
            Touch({size.x - 1, size.y / 2});
        }
        Drive::TakeTutorialTurn(*this, 0);
        // The back key in every frame of whatever that touch has set going.
        for (int frame = 0; frame < 60 && Drive::IsTutorialRunning(); ++frame) {
            Back();
        }
    }
    ExpectTheGameIsThePlayers();
}

TEST_F(Tutorial, CanBeFollowedAfterTheMonkey) {
    Ready();
    Drive::Monkey(*this, 5);
    // If the monkey had finished the tutorial by itself, following it would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(Drive::IsTutorialRunning());
    ASSERT_TRUE(Drive::FollowTutorial(*this));
    ExpectTheGameIsThePlayers();
}

} // namespace
