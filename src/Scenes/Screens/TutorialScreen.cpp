/*
 * Builds what the tutorial uses to guide the player: a speech bubble with a portrait, three
 * pointing hands, an area in the middle of the screen and a spotlight that knows all the hands.
 * The parts share one root, and the order in which they are added to it decides what covers what.
 * The caller gets references to the dialog, the hands and the area, and shows or moves them from
 * there.
 */
#include "Scenes/Screens/TutorialScreen.h"

#include "Game/Tutorial/Dialog/BigDialog.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/Spotlight.h"
#include "Scenes/StartUpSteps.h"
#include "Scenes/Theme/Buttons.h"
#include "Zelt/Animations/Animations.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Scenes {

using namespace Theme;
using namespace Game::Tutorial;
using Engine::Image;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

constexpr Vector2 BubbleSize{1008, 340};
constexpr float BubbleRadius = 52;
constexpr float BubbleRim = 7;
constexpr Vector2 AreaSize{860, 680};
constexpr float HandSize = 168;
/// From the middle of the hand's icon, as shares of its size.
constexpr Vector2 Fingertip{-0.09F, 0.44F};

constexpr float GuideSize = 520;
/// How far the guide's picture reaches down behind the bubble.
constexpr float GuideSunk = 220;
// The disc rises 340 - 40 = 300 above the bubble and the guide 520 - 220 = 300, so Headroom is
// 300. If one of them is changed alone, the larger value counts.
constexpr float DiscSize = 340;
constexpr float DiscSunk = 40;
/// How far the portrait stands over the bubble. The less it does, the more of a window the dialog can stand above.
constexpr float Headroom = std::max(GuideSize - GuideSunk, DiscSize - DiscSunk);

/// The guide looks over the top edge of the bubble, with a disc behind her.
void BuildPortrait(Object& panel) {
    // The frame starts at the bubble's top edge, and its height is exactly the headroom.
    Object& frame =
        Pin(Box(panel, "Portrait"), Placement::At(Anchor::BottomLeft, {24, BubbleSize.y}, {DiscSize, Headroom}));
    // The negative insets widen the mask by the bubble's corner radius. The picture thus continues
    // 52 below the bubble's top edge, which fills the gap that the rounded corner leaves beside
    // it.
    frame.Add<Engine::RectMask>(Insets::All(-BubbleRadius));
    Object& disc = Pin(Box(frame, "Disc"), Placement::At(Anchor::Bottom, {0, -DiscSunk}, Vector2(DiscSize)));
    Paint(disc, Gold, Image::Round);
    // The second disc is inset by 7, which leaves a gold ring of that width around it.
    Paint(disc, Teal, Image::Round, Insets::All(BubbleRim));
    Pin(Icon(frame, "Guide", "Models/People/GuidePortrait", GuideSize),
        Placement::At(Anchor::Bottom, {22, -GuideSunk}, Vector2(GuideSize)));
}

Engine::Text& BuildBubble(Object& panel) {
    Object& bubble = Column(panel, "Bubble", {.Spacing = 4, .Padding = {52, 26, 52, 52}});
    // This is the shadow, painted first so that it lies under the bubble. It reaches 20 further
    // out on each side, and its radius grows by the same 20 to follow the bubble's outline.
    bubble.Add<Image>({.Color = Ink.WithAlpha(0.3F),
                       .Corners = Engine::Vector4(BubbleRadius + 20),
                       .Margins = Insets::All(-20),
                       .Softness = 40});
    Paint(bubble, Gold, BubbleRadius);
    // The inner radius is smaller by the width of the rim, 52 - 7 = 45, so the gold edge stays
    // equally wide round the corners.
    Paint(bubble, Ink, BubbleRadius - BubbleRim, Insets::All(BubbleRim));

    // The plate begins at 384, just to the right of the portrait's frame, which ends at 24 + 340 =
    // 364.
    Object& name = Pin(Row(bubble, "Name", {.Spacing = SmallGap, .Padding = {.Left = 16, .Right = 32}}),
                       Placement::At(Anchor::TopLeft, {384, 38}, {0, 80}));
    Paint(name, Coral, Image::Round);
    Icon(name, "Icon", "Icons/Marigold", 58);
    Label(name, "Label", "tutorial.guide", HeadingText.In(White));

    Engine::Text& text = PlainLabel(bubble, "Text", LightText.Sized(44).Wrapped(), Grow);
    Object& hint = Row(bubble, "Hint", {.Spacing = SmallGap, .Along = Align::End}, {.Height = 44});
    Label(hint, "Label", "tutorial.continue", CaptionText.In(Grey));
    Object& arrow = Icon(hint, "Arrow", "Icons/Play", 36, Gold).Owner();
    arrow.Add<Zelt::Animations::FlashAnimation>({arrow.Add<Engine::CanvasGroup>(), 0.5F});
    return text;
}

// The text and dialog components go on the root, not on the dialog object, which starts switched
// off. They are therefore on an object that hiding the dialog does not touch.
Dialog::BigDialog& BuildDialog(Object& root, StartUpSteps& steps) {
    Object& dialog = Box(root, "Dialog");
    dialog.SetActive(false);
    auto& next = Pin(Box(dialog, "Next"), Placement::WholeScreen()).Add<Engine::Button>();
    Object& panel = Pin(Box(dialog, "Panel"), Placement::At(Anchor::Bottom, {0, 44}, BubbleSize));
    // The portrait must be added before the bubble, so that the bubble covers its lower part.
    BuildPortrait(panel);
    auto& text = root.Add<Dialog::TextDialog>({BuildBubble(panel)});
    auto& animation =
        dialog.Add<Dialog::BigDialogAnimation>({RectTransform::Of(panel), dialog.Add<Engine::CanvasGroup>(), Headroom});
    steps.Add(Deferred::Windows, text);
    steps.Add(Deferred::Windows, animation);
    return root.Add<Dialog::BigDialog>({text, animation, next});
}

/// It starts hidden. Its picture is turned anticlockwise, and stands a little aside so as not to hide a label.
Hand& BuildHand(Object& root, const std::string& name, float degrees, Vector2 aside) {
    // The fingertip is given for an upright icon, so its offset is turned by the same angle as the
    // picture. At 20 degrees it moves from (-0.09, 0.44) to about (-0.235, 0.383), which is
    // (-39.5, 64.3) at a size of 168. Subtracting that when drawing puts the tip on the picture's
    // origin, apart from the shift by "aside".
    const float tilt = glm::radians(degrees);
    const Vector2 fingertip =
        Vector2(std::cos(tilt), std::sin(tilt)) * Fingertip.x + Vector2(-std::sin(tilt), std::cos(tilt)) * Fingertip.y;
    const Placement point{.AnchorMin = Anchor::Center, .AnchorMax = Anchor::Center};
    Object& picture = Pin(Box(root, name + "Picture"), point);
    const auto draw = [&](std::string part, Vector2 offset, Color tint) {
        Pin(Icon(picture, std::move(part), "Icons/Hand", HandSize, tint),
            Placement::At(Anchor::Center, aside + offset - fingertip * HandSize, Vector2(HandSize)))
            .SetRotation(degrees);
    };
    draw("Shadow", {8, -12}, Ink.WithAlpha(0.3F));
    draw("Icon", {0, 0}, White);

    Object& hand = Pin(Box(root, name), point);
    hand.SetActive(false);
    return hand.Add<Hand>({.Icon = picture, .Parent = root});
}

} // namespace

TutorialScreen BuildTutorialScreen(Object& root, StartUpSteps& steps) {
    Placement middle = Placement::At(Anchor::Center, {0, 0}, AreaSize);
    middle.IsOnScreen = true;
    Object& area = Pin(Box(root, "Area"), middle);
    area.SetActive(false);
    // The object is added here so that it lies behind the dialog and the hands, but its component
    // can only be added at the end, when the hands it refers to exist.
    Object& spotlight = Box(root, "Spotlight");
    Dialog::BigDialog& dialog = BuildDialog(root, steps);

    Hand& hand = BuildHand(root, "Hand", 20, {-6, -38});
    Hand& handFromAbove = BuildHand(root, "HandFromAbove", 160, {24, 52});
    Hand& areaHand = BuildHand(root, "AreaHand", 20, {0, 0});
    // This hand gets its target once, here, because the area has a fixed place. The other two are
    // left for the caller to point.
    areaHand.PointAt(area);
    // A further hand would have to be added to this list too, or the spotlight would not know of
    // it.
    spotlight.Add<Spotlight>({.Hands = {&hand, &handFromAbove, &areaHand}, .Shade = Ink.WithAlpha(0.3F), .Rim = White});
    return {dialog, hand, handFromAbove, area.Add<Engine::Button>(), areaHand};
}

} // namespace Scenes
