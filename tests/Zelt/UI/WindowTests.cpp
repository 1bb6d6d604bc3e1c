/*
 * Checks windows, sliding panels, fading markers, looping animations and a preview queue, above
 * all where a second call arrives before the first has finished. Windows are built closed, each
 * with one kind of animation, and write a letter for each step into a shared string: o and O for
 * opening and opened, c and C for closing and closed. The expected strings thus show both order
 * and count, and a missing capital means that a later call overtook the step. Open windows are
 * also kept in an activity list, which decides what the back key closes.
 */
#include "Engine/Drawing/WorldSprite.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Interface/EventSystem.h"
#include "Engine/Interface/Graphics.h"
#include "Support/CanvasTest.h"
#include "Zelt/Common/Preview/PreviewQueues.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"
#include "Zelt/Common/Selectable/SelectableItem.h"
#include "Zelt/UI/MovableSideUI.h"
#include "Zelt/UI/Windows/Window.h"
#include "Zelt/UI/Windows/WindowAnimations.h"

#include <array>

namespace Zelt::UI::Windows {
namespace {

using namespace Animations;
using Engine::Object;

enum class Kind { Instant, Emergence, Centered, Retractable };

class WindowTest : public Support::CanvasTest {
protected:
    WindowTest() { Activity.IsActive = true; }

    // Builds a closed window: the root is switched off before anything is added to it. The
    // animation goes on the same root ahead of the window. All windows of a test write to the same
    // Events, so their letters mix.
    template <class T = Window>
    T& Make(Kind kind) {
        Object& root = Sized(Page, {});
        root.SetActive(false);
        Object& panel = At(root, {0, 0}, {500, 300});
        Object& block = root.AddChild("Block");
        auto& group = root.Add<Engine::CanvasGroup>();
        if (kind == Kind::Instant) {
            root.Add<InstantWindowAnimation>();
        } else if (kind == Kind::Emergence) {
            root.Add<EmergenceWindowAnimation>({group, block});
        } else if (kind == Kind::Centered) {
            root.Add<CenteredWindowAnimation>({panel, group, block});
        } else {
            root.Add<RetractableWindowAnimation>({Engine::RectTransform::Of(panel), group, block});
        }
        T& window = root.Add<T>(Window::Setup{});
        Listening += window.Opening.Subscribe([this] { Events += "o"; });
        Listening += window.Opened.Subscribe([this] { Events += "O"; });
        Listening += window.Closing.Subscribe([this] { Events += "c"; });
        Listening += window.Closed.Subscribe([this] { Events += "C"; });
        return window;
    }

    void Back() {
        // The key press is only noted here; the frame that follows lets the windows react to it.
        Engine::Input::Current().PressBack();
        Frame();
    }

    WindowActivity& Activity = Root().AddChild("Activity").Add<WindowActivity>();
    std::string Events;
    Engine::Subscription Listening;
};

TEST_F(WindowTest, AnimationsTakeTheirTimeAndTheLaterCallHolds) {
    // The number is the frame in which the opening ends, so one frame earlier the window has
    // announced only its beginning and the block still covers it.
    for (const auto& [kind, frames] : {std::pair{Kind::Emergence, 17}, {Kind::Centered, 12}, {Kind::Retractable, 12}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Window& window = Make(kind);
        Object& root = window.Owner();
        Events.clear();
        window.Open();
        Frames(frames - 1);
        EXPECT_EQ(Events, "o");
        EXPECT_TRUE(root.FindChild("Block")->IsActive());
        Frame();
        EXPECT_EQ(Events, "oO");

        window.Close();
        Frames(5);
        window.Open();
        Wait(1);
        // Reopening after five frames cuts the closing short: c has no C, and a complete opening
        // follows. The window must end fully opaque and unblocked, not stuck halfway.
        EXPECT_EQ(Events, "oOcoO");
        EXPECT_TRUE(root.IsActive());
        EXPECT_FALSE(root.FindChild("Block")->IsActive());
        EXPECT_EQ(root.Find<Engine::CanvasGroup>()->Alpha(), 1);
        // The retractable panel comes to rest one panel height, 300, further up; the others do not
        // leave their place.
        const float y = kind == Kind::Retractable ? 300 : 0;
        EXPECT_EQ(AreaOf(*root.FindChild("Box")), (Engine::Box2{{0, y}, {500, y + 300}}));

        window.Open();
        Frames(5);
        window.Close();
        Wait(1);
        // Opening an open window announces o again, but the close arrives before O, so the string
        // gains o, c and C.
        EXPECT_EQ(Events, "oOcoOocC");
        EXPECT_FALSE(root.IsActive());
    }
}

TEST_F(WindowTest, BackKeyClosesTheTopmostUnlessItIsLocked) {
    Window& below = Make(Kind::Instant);
    Window& above = Make(Kind::Instant);
    below.Open();
    above.Open();
    // Opening twice must list the window once, or the back key would still find it after it was
    // closed.
    above.Open();
    above.IsLocked = true;
    Back();
    // A locked window swallows the key: it stays open, and the window below is not closed in its
    // place.
    EXPECT_EQ(Events, "oOoOoO");
    above.IsLocked = false;
    Back();
    EXPECT_EQ(Activity.Windows(), std::vector{&below});
    // A destroyed window has to leave the list; the key pressed afterwards adds no letters.
    below.Owner().Destroy();
    Frame();
    Back();
    EXPECT_EQ(Events, "oOoOoOcC");
}

TEST_F(WindowTest, WindowThatAListenerClosesAgainStaysClosedAndOffTheStack) {
    for (const auto step : {&Window::Opening, &Window::Opened}) {
        Window& window = Make(Kind::Instant);
        // The close comes from inside the opening itself, before or just after it is complete. The
        // rest of the opening must not switch the window on again or put it back on the list.
        Listening += (window.*step).Subscribe([](Window& opened) { opened.Close(); });
        window.Open();
        EXPECT_EQ(window.State(), StateWindow::Close);
        EXPECT_FALSE(window.Owner().IsActive());
        EXPECT_TRUE(Activity.Windows().empty());
    }
}

TEST_F(WindowTest, BlockWindowClosesOnceFiveSecondsAfterItsLastOpening) {
    auto& window = Make<Block::BlockWindow>(Kind::Instant);
    window.Open();
    Wait(3);
    // Opening again restarts the five seconds: 4.9 s later the window is still open, though 7.9 s
    // have passed since the first opening.
    window.Open();
    Wait(4.9);
    EXPECT_EQ(Events, "oOoO");
    Wait(0.2);
    window.Open();
    // A close by hand must call off the automatic one, so the wait of 6 s adds no second c and C.
    window.Close();
    Wait(6);
    EXPECT_EQ(Events, "oOoOcCoOcC");
}

using AnimationTest = Support::CanvasTest;

TEST_F(AnimationTest, SidePanelsSlideAndAShowOvertakesAHide) {
    using namespace Movable;
    auto& side = Engine::RectTransform::Of(At(Page, {0, 0}));
    auto& sideways = Page.Add<MovableSideUIAxisX>(
        {.SideUI = side, .Move = MovableSideUIAxisX::MoveType::Right, .IsAlwaysActive = false});
    sideways.Hide();
    Wait(0.1);
    // The show arrives while the panel is on its way out and must also cancel the switching off at
    // the end of that slide.
    sideways.Show();
    Wait(1);
    EXPECT_TRUE(side.Owner().IsActive());
    sideways.Hide();
    Wait(1);
    EXPECT_FALSE(side.Owner().IsActive());
    // Hiding carries the panel left by its own width of 200.
    EXPECT_EQ(side.AnchoredX(), -200);

    auto& top = Engine::RectTransform::Of(At(Page, {0, 1000}, {100, 300}));
    Page.Add<MovableSideUiAxisY>({top, MovableSideUiAxisY::MoveType::Down}).Show();
    Wait(0.3);
    // Showing carries this panel down by its height, from 1000 to 700.
    EXPECT_EQ(top.AnchoredY(), 700);
}

TEST_F(AnimationTest, APanelSlidingAwayKeepsTheTouchesMeantForItFromWhatLiesBehind) {
    using namespace Movable;
    using Engine::EventSystem;
    // The edge that leaves its place first.
    const Engine::Vector2 edge{190, 50};
    for (const bool isButton : {true, false}) {
        SCOPED_TRACE(isButton);
        Object& place = At(Page, {0, 0});
        Object& panel = At(place, {0, 0});
        panel.Add<Engine::Button>().SetEnabled(isButton);
        auto& side = panel.Add<MovableSideUIAxisX>(
            {.SideUI = Engine::RectTransform::Of(panel), .Move = MovableSideUIAxisX::MoveType::Right, .Place = &place});
        side.Hide();
        Wait(0.1);
        // The panel has already left this point, but its place goes on taking touches until the
        // slide is over. With the button disabled there is nothing to keep, and touches pass from
        // the start.
        EXPECT_EQ(EventSystem::IsOverInterface(edge), isButton);
        Wait(0.3);
        EXPECT_FALSE(EventSystem::IsOverInterface(edge));
        side.Show();
        Wait(0.3);
        EXPECT_EQ(EventSystem::HitTest(edge), isButton ? &panel : nullptr);
        // The next round builds its panel on the same spot, so this one must not be left there to
        // be hit.
        place.SetActive(false);
    }
}

TEST_F(AnimationTest, ItemShownDuringItsFadeOutStaysAndListensOnce) {
    using namespace Zelt::Common::Selectable;
    Object& marker = Root().AddChild("Marker");
    auto& sprite = marker.Add<Engine::WorldSprite>({});
    auto& selectable = marker.Add<SelectableBehaviour>();
    auto& item = marker.Add<SelectableItem>({marker.Add<Zelt::Animations::FadeAnimation>({sprite}), selectable});
    int taps = 0;
    const auto counting = item.Selected.Subscribe([&taps] { ++taps; });
    item.Hide();
    Wait(0.1);
    item.Show();
    // Two shows in a row must listen to the selectable once, or a single tap would count twice.
    item.Show();
    Wait(1);
    selectable.Select();
    EXPECT_TRUE(marker.IsActive());
    EXPECT_EQ(sprite.Alpha(), 1);
    item.Hide();
    // Hiding stops the listening at once, while the marker is still fading, so this tap is not
    // counted.
    selectable.Select();
    Wait(0.3);
    EXPECT_FALSE(marker.IsActive());
    EXPECT_EQ(taps, 1);
}

TEST_F(AnimationTest, LoopsKeepTheirBeatAndEndWhereTheyBegan) {
    Object& thing = Root().AddChild("Thing");
    thing.SetPosition({0, 5, 0});
    auto& pulse = thing.Add<Zelt::Animations::ScaleAnimation>({});
    pulse.StartAnimation();
    // A second start must not add a second pulse; the scales below would differ if it did.
    pulse.StartAnimation();
    thing.Add<Zelt::Animations::SoarAnimation>({});
    // The waits add up to one full beat of 1 s: 1.025 after a quarter, 0.975 after three quarters
    // and 1 at the end.
    for (const auto& [seconds, scale] : {std::pair{0.25, 1.025F}, {0.5, 0.975F}, {0.25, 1.0F}}) {
        Wait(seconds);
        EXPECT_NEAR(thing.LocalScale().x, scale, 1e-4);
    }
    EXPECT_NEAR(thing.Position().y, 4, 1e-3);
    Wait(0.25);
    EXPECT_NEAR(thing.LocalScale().x, 1.025, 1e-4);
    // Both are stopped in the middle of a movement and must return to a scale of 1 and a height of
    // 5. The frames show that nothing moves afterwards.
    pulse.StopAnimation();
    thing.SetActive(false);
    Frames(5);
    EXPECT_EQ(thing.LocalScale().x, 1);
    EXPECT_EQ(thing.Position().y, 5);
}

TEST(PreviewOpenableQueue, ShowsOneAtATimeAndSkipsWhatIsOpen) {
    struct Door : Zelt::Common::Openable {
        using Openable::SetOpen;
    };
    struct Item : Zelt::Common::Preview::IPreviewOpenable {
        void Preview() override { ++Previews; }
        const Zelt::Common::IOpenable<>& Openable() const override { return Entrance; }
        Door Entrance;
        int Previews = 0;
    };
    // The items are declared before the queue and so outlive it.
    std::array<Item, 3> items;
    items[1].Entrance.SetOpen(true);
    Zelt::Common::Preview::PreviewOpenableQueue queue;
    for (Item& item : items) {
        queue.Add(item);
    }
    const auto previews = [&items] { return std::array{items[0].Previews, items[1].Previews, items[2].Previews}; };
    // The first item is previewed as soon as it is added, and the third waits because the first
    // has not been opened yet.
    EXPECT_EQ(previews(), (std::array{1, 0, 0}));
    items[0].Entrance.SetOpen(true);
    // Opening the first moves the queue on. The second was open before it was added, so it is
    // passed over without a preview.
    EXPECT_EQ(previews(), (std::array{1, 0, 1}));
}

} // namespace
} // namespace Zelt::UI::Windows
