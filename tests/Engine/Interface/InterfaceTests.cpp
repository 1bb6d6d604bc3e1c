/*
 * Drives the interface as a player would, with touches at screen positions, and checks the outcome
 * in areas, drawn quads and click counts. Each test builds its objects under the page of the
 * canvas fixture and then runs frames, in which layouts settle and input reaches the buttons. The
 * y axis points up, so the first child of a column has the highest y. Buttons made through
 * Counting() share one counter in the test, which shows both missing clicks and unwanted ones.
 */
#include "Engine/Interface/EventSystem.h"
#include "Engine/Interface/ScrollView.h"
#include "Engine/Interface/Text.h"
#include "Support/CanvasTest.h"

namespace Engine {
namespace {

class Interface : public Support::CanvasTest {
protected:
    static std::vector<Quad> Drawn() {
        std::vector<Quad> quads;
        Canvases::Current().Draw(quads);
        return quads;
    }

    // The handler keeps a reference to the counter, so touches belong inside the test that owns
    // it. Subscriptions pile up in Listening and last as long as the fixture.
    Button& Counting(Object& object, int& clicks) {
        auto& button = object.Add<Button>();
        Listening += button.Clicked.Subscribe([&clicks] { ++clicks; });
        return button;
    }

    Subscription Listening;
};

TEST_F(Interface, ColumnIsCentredOnAWideScreenAndBackdropsCoverIt) {
    Object& column = Page.AddChild("Column");
    column.Add<RectTransform>(Canvas::CenteredColumn());
    Object& backdrop = column.AddChild("Backdrop");
    backdrop.Add<RectTransform>(Placement::WholeScreen());
    Screen::Current().Resize({2000, 960});
    // The column is 540 pixels wide about the middle at 1000, from 730 to 1270. The backdrop
    // covers the whole screen although it is the column's child.
    EXPECT_EQ(AreaOf(column), (Box2{{730, 0}, {1270, 960}}));
    EXPECT_EQ(AreaOf(backdrop), (Box2{{0, 0}, {2000, 960}}));
    Screen::Current().Resize({540, 1200});
    // Size() counts in units of the canvas and not in pixels: here 540 by 1200 pixels are 1080 by
    // 2400 units.
    EXPECT_EQ(RectTransform::Of(column).Size(), Vector2(1080, 2400));
}

TEST_F(Interface, RowSharesItsWidthAndFollowsItsChildren) {
    Object& row = At(Page, {0, 0}, {540, 100});
    row.Add<HorizontalLayout>({.Spacing = 10, .Padding = Insets::All(10)});
    Object& fixed = Sized(row, {100, 40});
    Object& one = Sized(row, {.Grow = 1});
    Object& three = Sized(row, {.Grow = 3});
    // Placed by At() and not by Sized(), so the row must leave it where it is and give it neither
    // width nor a gap.
    Object& pinned = At(row, {1, 2});
    Frame();
    // Of 540, the padding takes 20, two gaps take 20 and the fixed child 100. The other 400 are
    // shared 1 to 3, as 100 and 300. The fixed height of 40 is centred in the row, while the
    // children without a height fill the 80 inside the padding.
    EXPECT_EQ(AreaOf(fixed), (Box2{{10, 30}, {110, 70}}));
    EXPECT_EQ(AreaOf(one), (Box2{{120, 10}, {220, 90}}));
    EXPECT_EQ(AreaOf(three), (Box2{{230, 10}, {530, 90}}));
    EXPECT_EQ(AreaOf(pinned).Min, Vector2(1, 2));

    one.SetActive(false);
    fixed.Destroy();
    // A destroyed object leaves at the end of a frame, so the layout needs another one to close
    // the gap. The last child then has 540 - 20 = 520 to itself.
    Frames(2);
    EXPECT_EQ(AreaOf(three), (Box2{{10, 10}, {530, 90}}));
}

TEST_F(Interface, ColumnFitsAGridAndAWrappedTextThatChangedWhileHidden) {
    Object& column = At(Page, {0, 0}, {320, 0});
    column.Add<VerticalLayout>({});
    Object& grid = Sized(column, {});
    grid.Add<GridLayout>({.Spacing = {20, 20}, .Columns = 2});
    Sized(grid, {.Height = 50});
    Sized(grid, {.Height = 70});
    Object& third = Sized(grid, {});
    auto& text = Sized(column, {}).Add<Text>(TextStyle{.Size = 40, .Wraps = true}, "One");
    Frame();
    // Both grid rows are as high as the tallest cell, so 70 + 20 + 70 = 160, and one line of text
    // adds 50.
    EXPECT_EQ(AreaOf(column).Size().y, 160 + 50);
    // The cells are (320 - 20) / 2 = 150 wide. The third is alone in the lower row, which stands
    // on the 50 of the text.
    EXPECT_EQ(AreaOf(third), (Box2{{0, 50}, {150, 120}}));

    column.SetActive(false);
    // Changed while inactive, so the new height has to be picked up when the column is shown
    // again. The first line wraps at 320, which makes three lines of 50.
    text.SetText("Marigolds everywhere\nnow");
    column.SetActive(true);
    Frame();
    EXPECT_EQ(AreaOf(column).Size().y, 160 + 150);
}

TEST_F(Interface, TextStaysInItsRectangleAtAnyLengthAndSaysWhenItIsTooLong) {
    const std::string sentence(120, 'a');
    std::string words;
    while (words.size() < 120) {
        words += "Markthalle ";
    }
    // Each case holds the text, whether it wraps, and whether it should fit in 200 by 60. The last
    // one is a single letter that must still report false, so Fits() looks at more than length.
    const std::tuple<std::string, bool, bool> cases[] = {{"Upgrade", false, true},
                                                         {"Verbesserung", false, true},
                                                         {"Улучшить\u00A0é", false, true},
                                                         {"Far too long a text for this", false, false},
                                                         {words, false, false},
                                                         {words, true, false},
                                                         {sentence, false, false},
                                                         {std::string(5000, 'W'), true, false},
                                                         {"漢", false, false}};
    const Box2 room{{100, 100}, {300, 160}};
    Object* previous = nullptr;
    for (const auto& [value, wraps, fits] : cases) {
        SCOPED_TRACE(value.substr(0, 30));
        if (previous != nullptr) {
            // Hides the text of the case before, or its quads would be among those drawn for this
            // one.
            previous->SetActive(false);
        }
        previous = &At(Page, room.Min, room.Size());
        auto& text = previous->Add<Text>(TextStyle{.Wraps = wraps}, value);
        EXPECT_EQ(text.Fits(), fits);
        const auto quads = Drawn();
        // A text that does not fit must still show something. Without this the loop below would
        // pass on nothing.
        ASSERT_FALSE(quads.empty());
        for (const Quad& quad : quads) {
            // A glyph's picture has a border of a pixel or two around its ink.
            ASSERT_GE(quad.Area.Min.x, room.Min.x - 2);
            ASSERT_LE(quad.Area.Max.x, room.Max.x + 2);
            ASSERT_GE(quad.Area.Min.y, room.Min.y - 2);
            ASSERT_LE(quad.Area.Max.y, room.Max.y + 2);
        }
    }
}

TEST_F(Interface, TagsColourAndHideLettersWithoutMovingThem) {
    // The group's alpha multiplies into each letter's tint, hence the 0.5 in the expected colours.
    Page.Add<CanvasGroup>().SetAlpha(0.5F);
    auto& text = At(Page, {0, 0}, {600, 60}).Add<Text>(TextStyle{.Horizontal = Align::Center}, "abcd");
    const auto plain = Drawn();
    text.SetText("a<color=#FF0000>b</color>c<alpha=#00>d");
    const auto rich = Drawn();
    // The letter d has alpha 0 and gives no quad.
    ASSERT_EQ(rich.size(), 3U);
    EXPECT_EQ(rich[1].Tint, Color::Hex(0xFF0000, 0.5F));
    EXPECT_EQ(rich[2].Tint, Color::Hex(0xFFFFFF, 0.5F));
    // The text is centred, so c would shift if the hidden d no longer counted towards the width.
    EXPECT_EQ(rich[2].Area, plain[2].Area);

    // What is no valid tag stays as plain letters, all 11 of "<color=red>" included. A cut off or
    // stray UTF-8 byte counts as one letter and does not swallow the next.
    const std::pair<const char*, std::size_t> oddOnes[] = {
        {"1<2>", 4}, {"<color=red>", 11}, {"<", 1}, {"\xD0", 1}, {"\x80é", 2}};
    for (const auto& [odd, count] : oddOnes) {
        std::vector<Letter> letters;
        ParseRichText(odd, letters);
        EXPECT_EQ(letters.size(), count) << odd;
    }
}

TEST_F(Interface, ClickNeedsTheWholeTouchOnAReachableButton) {
    int clicks = 0;
    Button& button = Counting(At(Page, {0, 0}), clicks);
    // A picture over the button lets touches through, unlike the TouchBlocker.
    At(Page, {0, 0}).Add<Image>({});
    Object& blocker = At(Page, {150, 0}).Add<TouchBlocker>().Owner();
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Current().CurrentSelection(), &button.Owner());
    EXPECT_TRUE(EventSystem::Current().IsPointerOverInterface(0));

    // One touch leaves the button before it is lifted and the other comes from beside it, so
    // neither is a click.
    Swipe({50, 50}, {50, 500});
    Swipe({50, 500}, {50, 50});
    // The last touch ended on the button but began off it, and that does not count as over the
    // interface.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverInterface(0));
    Tap({175, 50});
    button.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::Reachable().empty());

    button.SetInteractable(true);
    EXPECT_EQ(EventSystem::Reachable(), std::vector{&button.Owner()});
    RectTransform::Of(blocker).Pin(Placement::Fill());
    // With the blocker over the whole page no point of the button can be touched, and the result
    // is empty.
    EXPECT_FALSE(EventSystem::TouchPoint(button.Owner()));
}

TEST_F(Interface, PinchesCancelledTouchesAndLostButtonsClickNothing) {
    int clicks = 0;
    Button& first = Counting(At(Page, {0, 0}), clicks);
    Button& second = Counting(At(Page, {300, 0}), clicks);
    auto& input = Input::Current();
    // Two fingers on buttons, on a button and beside it, beside it and on a button; each lifted in either order.
    for (const auto& [from, to] : {std::pair(Vector2(50, 50), Vector2(350, 50)),
                                   {Vector2(50, 50), Vector2(50, 600)},
                                   {Vector2(50, 600), Vector2(350, 50)}}) {
        for (const bool isFirstLiftedFirst : {true, false}) {
            input.Press(0, from);
            // This frame lets the first finger take hold of its button before the second one
            // lands.
            Frame();
            input.Press(1, to);
            Frames(2);
            // The second finger makes it a pinch and releases whatever the first one had pressed.
            EXPECT_FALSE(first.IsPressed() || second.IsPressed());
            input.Release(isFirstLiftedFirst ? 0 : 1, isFirstLiftedFirst ? from : to);
            Frame();
            input.Release(isFirstLiftedFirst ? 1 : 0, isFirstLiftedFirst ? to : from);
            Frame();
        }
    }
    EXPECT_EQ(clicks, 0);

    input.Press(0, {50, 50});
    Frames(3);
    EXPECT_TRUE(first.IsPressed());
    input.CancelTouches();
    Frame();
    EXPECT_FALSE(first.IsPressed());

    input.Press(0, {350, 50});
    Frame();
    // The button goes while the finger is still down, so the release finds no button to click.
    second.Owner().Destroy();
    Frame();
    input.Release(0, {350, 50});
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Interface, ScrollViewTakesDragsFromItsButtonsAndComesToRestInside) {
    Object& viewport = At(Page, {0, 500}, {400, 400});
    viewport.Add<RectMask>();
    auto& content = viewport.AddChild("Content").Add<RectTransform>(Placement::AlongTop());
    content.Owner().Add<VerticalLayout>({});
    auto& view = viewport.Add<ScrollView>({content});
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        // Ten buttons of 200 make 2000 of content in a viewport of 400, so the scroll ends at
        // 1600.
        Counting(Sized(content.Owner(), {.Height = 200}), clicks);
    }
    Object& last = *content.Owner().Children().back();
    // The content hangs down past the viewport's lower edge at y = 500, and the mask must keep a
    // button there from being tapped.
    Tap({100, 400});
    Swipe({100, 550}, {100, 750});
    const float released = content.AnchoredY();
    Wait(3);
    EXPECT_EQ(clicks, 0);
    // The swipe is 200 long, and the bound of 150 leaves room for the part that goes by before the
    // drag takes hold.
    EXPECT_GT(released, 150);
    // The content glides on after the finger is lifted.
    EXPECT_GT(content.AnchoredY(), released + 100);

    EventSystem::ScrollIntoView(last);
    Tap(EventSystem::TouchPoint(last).value());
    EXPECT_EQ(clicks, 1);
    Swipe({100, 550}, {100, 850});
    // A drag may pull the content past its end, and it then springs back to exactly 1600.
    EXPECT_GT(content.AnchoredY(), 1600);
    Wait(2);
    EXPECT_EQ(content.AnchoredY(), 1600);
    last.SetActive(false);
    Wait(2);
    // Nine buttons leave 1800 - 400 = 1400, so a view resting at its end has to follow when the
    // content shrinks.
    EXPECT_EQ(content.AnchoredY(), 1400);

    Input::Current().TurnWheel(100, {100, 600});
    Frame();
    view.SetVertical(false);
    Swipe({100, 550}, {100, 850});
    // The wheel brought the content back to the top, and with vertical scrolling off the swipe
    // leaves it there.
    EXPECT_EQ(content.AnchoredY(), 0);
}

TEST_F(Interface, ToggleGroupKeepsOneOnAndSliderSnaps) {
    auto& group = Page.Add<ToggleGroup>();
    auto& first = At(Page, {0, 0}).Add<Toggle>(true);
    auto& second = At(Page, {300, 0}).Add<Toggle>();
    first.SetGroup(group);
    second.SetGroup(group);
    Tap({350, 50});
    // A second tap on the toggle that is on must not turn it off, or the group would have none.
    Tap({350, 50});
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());

    auto& slider = At(Page, {0, 300}, {400, 100}).Add<Slider>({.Max = 4, .IsWholeNumbers = true});
    Tap({180, 350});
    // 180 of 400 is 0.45 of the way, which is 1.8 on a scale from 0 to 4 and snaps to 2.
    EXPECT_EQ(slider.Value(), 2);
    Swipe({180, 350}, {900, 900});
    // The drag goes on outside the slider's rectangle, and the value stops at the maximum.
    EXPECT_EQ(slider.Value(), 4);
}

} // namespace
} // namespace Engine
