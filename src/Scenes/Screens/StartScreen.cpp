/*
 * Draws the title screen on two canvases: a painted street at the back, and in front of it the
 * title with the spinner and the preloading. Only the front canvas is kept across scene loads, so
 * the street disappears with its scene while the title stays. Both canvases have higher orders
 * than the layers of the game's interface and so cover it.
 */
#include "Scenes/Screens/StartScreen.h"

#include "Engine/Interface/Canvas.h"
#include "Preloading/Preload.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/Theme/Spinner.h"
#include "Zelt/Common/DontDestroyOnLoad.h"
#include "Zelt/UI/Windows/WindowAnimations.h"

#include <array>

namespace Scenes {

using namespace Theme;
using Engine::Vector2;

namespace {

constexpr Color Sky = Color::Hex(0xBFE6F7);
constexpr Color Lawn = Color::Hex(0x9BD776);
constexpr Color Pavement = Color::Hex(0xE9E1D6);
constexpr Color Road = Color::Hex(0x5A6078);
/// From the middle of the screen down to where the mall stands.
constexpr float Horizon = -600;

Object& WholeCanvas(Object& root, std::string name, LayerOrder order) {
    return Box(root, std::move(name)).Add<Engine::Canvas>(static_cast<int>(order)).Owner();
}

/// Fills the screen from a height down.
void Ground(Object& scenery, std::string name, Color color, float top) {
    // Heights count upwards from the middle of the screen, while the margin counts downwards from
    // the top anchor, hence the minus sign. With the anchor moved to the middle, a top of -600
    // becomes a margin of 600 below it.
    Placement placement = Placement::Fill({.Top = -top});
    placement.AnchorMax.y = 0.5F;
    Paint(Pin(Box(scenery, std::move(name)), placement), color, 0);
}

/// The icon is named whole, so that the content check finds it.
void Prop(Object& scenery, std::string_view icon, Vector2 foot, float size) {
    // Half the size is added so that the foot, not the centre, stands on the given point: the
    // mall's foot at -640 with size 960 puts its centre at -160. The object is named after the
    // last slash, so "Icons/Title/Tree" becomes "Tree".
    Pin(Icon(scenery, std::string(icon.substr(icon.rfind('/') + 1)), std::string(icon)),
        Placement::At(Anchor::Center, foot + Vector2(0, size / 2), {size, size}));
}

void BuildScenery(Object& scenery) {
    Paint(scenery, Sky, 0);
    // A corner radius of 750 is half the side of 1500, which makes the square a circle.
    Pin(Box(scenery, "Glow"), Placement::At(Anchor::Center, {0, 380}, {1500, 1500}))
        .Add<Engine::Image>({.Color = Cream, .Corners = Engine::Vector4(750), .Softness = 700});
    for (const Vector2 foot :
         std::array<Vector2, 6>{{{-430, 560}, {450, 660}, {-980, 180}, {1020, 560}, {-1400, 560}, {1450, 120}}}) {
        Prop(scenery, "Icons/Title/Cloud", foot, 320);
    }
    // Each strip runs to the bottom of the screen and is covered by the next one, so they must be
    // painted from the highest top edge to the lowest.
    Ground(scenery, "Lawn", Lawn, Horizon + 130);
    Ground(scenery, "Pavement", Pavement, Horizon);
    Ground(scenery, "Road", Road, Horizon - 90);
    Ground(scenery, "NearPavement", Pavement, Horizon - 390);
    Ground(scenery, "NearLawn", Lawn, Horizon - 450);
    // The dashes are 130 wide and 260 apart, so gaps equal dashes. Their height of -840 is halfway
    // between the road's edges at -690 and -990.
    for (int i = -10; i <= 10; ++i) {
        const float x = static_cast<float>(i) * 260;
        Paint(Pin(Box(scenery, "Line"), Placement::At(Anchor::Center, {x, Horizon - 240}, {130, 14})), Cream);
        // The three middle places stay free for the mall. Even trees are larger and stand lower,
        // at -570 against -530, so they look nearer.
        if (std::abs(i) > 1) {
            Prop(scenery, "Icons/Title/Tree", {x, Horizon + (i % 2 == 0 ? 30 : 70)}, i % 2 == 0 ? 340 : 280);
        }
    }
    Prop(scenery, "Icons/Title/Mall", {0, Horizon - 40}, 960);
}

} // namespace

void BuildStartScreen(Object& root) {
    BuildScenery(WholeCanvas(root, "StartScenery", LayerOrder::StartScenery));

    Object& screen = WholeCanvas(root, "StartScreen", LayerOrder::StartScreen);
    screen.Add<Zelt::Common::DontDestroyOnLoad>();
    Object& content = Box(screen, "PreloadWindow");
    content.Add<Engine::TouchBlocker>();
    Engine::Image& curtain = Paint(content, Cream.WithAlpha(0), 0);
    Object& title = Pin(Column(content, "Title", Tight), Placement::At(Anchor::Center, {0, 560}, {940, 0}));
    Spinner(title, 270, 12);
    Label(title, "Name", "game.title", HeadingText.Sized(124).Centered());
    Label(title, "Motto", "game.motto", CaptionText.Sized(42).Centered());

    content.Add<Zelt::UI::Windows::Animations::EmergenceWindowAnimation>(
        {content.Add<Engine::CanvasGroup>(), BlockPanel(content)});
    screen.Add<Preloading::Preload>(
        {content.Add<Preloading::UI::PreloadWindow>({.Background = curtain, .Parent = screen})});
}

} // namespace Scenes
