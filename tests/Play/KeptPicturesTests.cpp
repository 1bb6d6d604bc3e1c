#include "Engine/Drawing/DrawList.h"
#include "Engine/Input/Screen.h"
#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/Rooms/Room.h"
#include "Platform/Offscreen.h"
#include "Support/FrameGuard.h"
#include "Support/PlayTest.h"

#include <fmt/format.h>

namespace Game {
namespace {

using Engine::Vector2;

constexpr int Jeweller = 11;
constexpr int Information = 15;
const std::string Shelves = "Windows/StoreWindow/Panel/Body/List/Content/";
/// Over the long tour, a frame in so many is drawn again from nothing: a picture left stale stays so until something
/// draws over it. That is as many as its time allows, since each costs about as much as four frames of the tour; the
/// shorter tours compare more.
constexpr int ComparedEvery = 5;

/// Every frame is drawn as the window draws it, and some again from nothing, while a player goes all over the game.
struct KeptPictures : Support::PlayTest {
    /// Half the size of a phone's screen, which is as much work as a frame drawn afresh can take.
    KeptPictures() : PlayTest(Options{.Size = Size}) {}

    static constexpr Vector2 Size{243, 540};

    void StartComparing(int every = ComparedEvery) {
        DrawEveryFrame();
        Surface().CompareWithReference(every, [this](const Platform::FramePair& pair) { Guard.Check(pair); });
    }

    /// A pinch, then a rest in which the new scale is painted.
    void ZoomAndRest(float factor) {
        Zoom(factor);
        Wait(0.8);
    }

    /// Drags across the middle of the screen, as a list is scrolled or the mall panned.
    /// The way is in pixels of a phone's screen.
    void Swipe(Vector2 by) {
        const Vector2 middle = Size * Vector2(0.5F, 0.575F);
        by *= Size.x / 486;
        Drag(middle - by * 0.5F, middle + by * 0.5F);
        Wait(0.2);
    }

    void CloseWindows() {
        for (int i = 0; i < 2; ++i) {
            Back();
            Wait(0.4);
        }
    }

    void ExpectEveryFrameWhole() const { Guard.ExpectEveryFrameWhole(); }

    Support::FrameGuard Guard;
};

TEST_F(KeptPictures, ShowWhatAFreshFrameShowsAllOverTheGame) {
#ifdef __SANITIZE_ADDRESS__
    // Drawn afresh this often, the tour takes a quarter of an hour under the sanitizers. The tutorial's below runs
    // the same comparison there.
    GTEST_SKIP() << "The tour runs in the optimised build";
#endif
    // A room just bought beside rooms at their best, and one still to buy.
    auto record = Drive::LateGame();
    auto& rooms = record.World.Building.Rooms.Content;
    std::erase_if(rooms, [](const auto& room) { return room.Id == Jeweller; });
    for (auto& room : rooms) {
        if (room.Id == Information) {
            room.Improvement.Upgrade.Level = 1;
            for (auto& item : room.Content.Content) {
                item.Upgrade.Level = &item == &room.Content.Content.front() ? 1 : 0;
            }
        }
    }
    ReadyFrom(record);
    StartComparing();

    std::vector<std::string> grounds;
    for (const auto* room : *Find("Mall").Find<GameWorld::Building>()) {
        grounds.push_back(room->Owner().Path() + "/Ground");
    }
    for (const std::string& ground : grounds) {
        SCOPED_TRACE(ground);
        Tap(ground);
        Wait(0.8);
        Swipe({0, -500});
        Swipe({-300, 0});
        CloseWindows();
    }

    ZoomAndRest(0.05F);
    for (const Vector2 way : {Vector2(-2000, 0), Vector2(4000, 0), Vector2(0, -3000), Vector2(0, 6000)}) {
        Swipe(way);
    }
    ZoomAndRest(40);
    for (const Vector2 way : {Vector2(-300, 0), Vector2(0, 300)}) {
        Swipe(way);
    }
    ZoomAndRest(0.4F);

    for (const char* button : {"Hud/BottomBar/Rooms", "Hud/BottomBar/Missions", "Hud/BottomBar/Visitors",
                               "Hud/Sides/Right/Cars", "Hud/Sides/Right/Managers", "Hud/Sides/Right/NoAds",
                               "Hud/Sides/Left/DoubleProfit", "Hud/TopBar/Settings", "Hud/BottomBar/Store"}) {
        SCOPED_TRACE(button);
        Tap(button);
        Wait(0.6);
        Swipe({0, -600});
        Swipe({0, 300});
        CloseWindows();
    }

    // A chest's celebration, and the coins of a machine that is emptied.
    Tap("Hud/BottomBar/Store");
    Wait(1);
    Tap(Shelves + "Chests/Paid/Chest1/Buy");
    Wait(3);
    CloseWindows();
    Wait(60);
    Tap("Mall/FrontHall/Interior/Vending/Content/Collect1");
    Wait(2);
    ExpectEveryFrameWhole();
}

TEST_F(KeptPictures, ShowWhatAFreshFrameShowsThroughTheTutorial) {
    // A coin flies on beyond the edge of the screen, as those that rooms throw up do in a mall that fills the screen:
    // in the frames in which nothing else changes, what changed shows nowhere.
    const Engine::Sprite coin = "Icons/Coin";
    int frame = 0;
    const Engine::Subscription flying = Engine::DrawList::Current().CollectingOverlay.Subscribe([&](auto& list) {
        const Vector2 at{Size.x + 8, Size.y * 0.5F + static_cast<float>(++frame % 40)};
        list.Quads.push_back({.Area = {at, at + 6.0F}, .Picture = &coin});
    });
    Ready();
    StartComparing(2);
    for (int turn = 0; turn < 100 && Drive::IsTutorialRunning(); ++turn) {
        Drive::TakeTutorialTurn(*this, 0.5);
    }
    EXPECT_FALSE(Drive::IsTutorialRunning());
    // And the mall at work, the interface at rest.
    Wait(3);
    ExpectEveryFrameWhole();
}

// Every frame, while the window changes its shape, windows open and close, the renderer warms up and forgets, and the
// mall is panned every way.
TEST_F(KeptPictures, ShowWhatAFreshFrameShowsThroughResizesAndOpenings) {
    ReadyFrom(Drive::LateGame());
    StartComparing(1);
    Tap("Hud/BottomBar/Store");
    Wait(0.8);
    for (const Vector2 size : {Vector2(540, 243), Vector2(317, 301), Vector2(Size)}) {
        SCOPED_TRACE(size.x);
        Engine::Screen::Current().Resize(size);
        Wait(0.3);
    }
    Surface().WarmUp();
    Wait(0.2);
    Back();
    Wait(0.6);
    Tap("Hud/TopBar/Settings");
    Wait(0.6);
    Surface().Forget();
    Wait(0.2);
    Back();
    Wait(0.6);
    for (const Vector2 way : {Vector2(-400, 0), Vector2(400, 0), Vector2(0, -400), Vector2(0, 400)}) {
        Swipe(way);
    }
    ExpectEveryFrameWhole();
}

} // namespace
} // namespace Game
