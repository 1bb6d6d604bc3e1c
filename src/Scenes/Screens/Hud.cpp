/*
 * Builds the head-up display and the parts that other screens hang on it. BuildHud lays out the
 * two side columns and the bars, and its result is what SideButton, SidePanel and ClearSidesFor
 * work with later. Both side columns live under one object that carries a mask, a canvas group and
 * a MakesWay component, so they are clipped and faded together. The currency bar is built apart
 * from this, but its padding relies on where BuildHud puts the settings button.
 */
#include "Scenes/Screens/Hud.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Timing/Tween.h"
#include "Game/UI/Display/CurrencyDisplays.h"
#include "Scenes/StartUpSteps.h"
#include "Zelt/UI/MovableSideUI.h"
#include "Zelt/UI/Windows/Window.h"

namespace Scenes {

using namespace Theme;

namespace {

constexpr float Width = Engine::Canvas::DesignSize.x;
constexpr float TopMargin = 48;
constexpr float TopBarHeight = TapSize + Lip;
// The side columns begin one Margin below the top bar, so a change to the bar's height or offset
// moves them along.
constexpr float SidesTop = TopMargin + TopBarHeight + Margin;
constexpr float SideButtonSize = 168;

// Fades one canvas group out when a window opens and back in when it closes. It can follow several
// windows, which then share the group and the running fade.
class MakesWay final : public Engine::Component {
public:
    explicit MakesWay(Engine::CanvasGroup& group) : _group(group) {}

    void For(const Zelt::UI::Windows::Window& window) {
        ListenForLife(window.Opening, [this] { FadeTo(0); });
        ListenForLife(window.Closed, [this] { FadeTo(1); });
    }

private:
    void FadeTo(float alpha) {
        // Stops the fade in progress before starting the next. Without this, a window closed
        // within the 0.2 seconds of its opening would leave two tweens writing opposite values to
        // the same alpha.
        _fading.Stop();
        _fading =
            Play(Engine::Tween::To(_group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, 0.2F));
    }

    Engine::CanvasGroup& _group;
    Engine::JobHandle _fading;
};

Object& Side(Object& sides, std::string name, Engine::Vector2 corner, Align edge) {
    const Flow flow{.Spacing = 26, .Padding = Insets::Sides(Margin), .Across = edge};
    // Half the design width for each side lets the two columns meet in the middle without
    // overlapping. The offset is negative because the column hangs down from a top corner.
    return Pin(Column(sides, std::move(name), flow), Placement::At(corner, {0, -SidesTop}, {Width / 2, 0}));
}

// A button of the bottom bar. All of them grow by the same weight, so they divide the bar evenly.
HudButton BarButton(Object& bar, std::string name, std::string key, Engine::Sprite icon) {
    const ButtonParts button = StackedButton(bar, std::move(name), Cream, {.Height = 208, .Grow = 1});
    Icon(button.Face, "Icon", std::move(icon), 124);
    Label(button.Face, "Label", std::move(key), BodyText.Sized(35).Centered());
    return {button, Marker(button.Face)};
}

} // namespace

HudParts BuildHud(Object& layer) {
    // On a wide screen the sides end before the screen does, and what slides out of them must still disappear.
    Object& sides = Pin(Box(layer, "Sides"), Engine::Canvas::CenteredColumn());
    sides.Add<Engine::RectMask>();
    // The canvas group is created first, as the argument, because MakesWay keeps a reference to
    // it.
    sides.Add<MakesWay>(sides.Add<Engine::CanvasGroup>());

    Object& top = Pin(Row(layer, "TopBar", {.Along = Align::End}),
                      Placement::At(Anchor::Top, {0, -TopMargin}, {Width - 2 * Margin, TopBarHeight}));
    Object& bar =
        Pin(Row(layer, "BottomBar", {.Spacing = 24}), Placement::At(Anchor::Bottom, {0, 44}, {Width - 2 * Margin, 0}));
    // The initialisers run in the order written, which also makes it the order in which the four
    // buttons are added to the bottom bar.
    return {.Root = layer,
            .Settings = IconButton(top, "Settings", "Icons/Settings").Button,
            .LeftSide = Side(sides, "Left", Anchor::TopLeft, Align::Start),
            .RightSide = Side(sides, "Right", Anchor::TopRight, Align::End),
            .BottomBar = bar,
            .Rooms = BarButton(bar, "Rooms", "hud.rooms", "Icons/Rooms"),
            .Missions = BarButton(bar, "Missions", "hud.missions", "Icons/Missions"),
            .Visitors = BarButton(bar, "Visitors", "hud.visitors", "Icons/Visitor"),
            .Store = BarButton(bar, "Store", "hud.store", "Icons/Chest")};
}

void BuildCurrencyBar(Object& layer, StartUpSteps& steps) {
    using namespace Game::UI::Display;
    using namespace Zelt::UI::Display;
    // The bar spans the full width at the height of BuildHud's top bar, whose settings button sits
    // at the right end. The right padding therefore leaves out the margin, a TapSize and a gap of
    // 28, so that the pills stop short of the button.
    const Flow besideSettings{.Spacing = 18, .Padding = {.Left = Margin, .Right = Margin + TapSize + 28}};
    Object& bar =
        Pin(Row(layer, "Bar", besideSettings), Placement::At(Anchor::Top, {0, -TopMargin}, {Width, TopBarHeight}));
    // Money and reputation are shown through double displays, which take a number label, while
    // gems are an integer and use the pill's text directly.
    auto& money = AsNumber(CurrencyPill(bar, "Money", "Icons/Coin", {.Grow = 8}));
    auto& gems = CurrencyPill(bar, "Gems", "Icons/Gem", {.Grow = 6});
    auto& reputation = AsNumber(CurrencyPill(bar, "Reputation", "Icons/Heart", {.Grow = 7}));
    steps.Add(Immediate::Displays,
              bar.Add<GameCurrencyDisplay>({bar.Add<DoubleValueDisplay>({money}), bar.Add<IntValueDisplay>({gems})}));
    steps.Add(Immediate::Displays, bar.Add<ReputationCurrencyDisplay>({bar.Add<DoubleValueDisplay>({reputation})}));
}

// Looks upwards from the left column to the MakesWay on the parent of both, so the right column
// fades too. It needs a hud made by BuildHud, since the component found is used at once.
void ClearSidesFor(const HudParts& hud, const Zelt::UI::Windows::Window& window) {
    hud.LeftSide.FindInParents<MakesWay>()->For(window);
}

Engine::Text& CurrencyPill(Object& parent, std::string name, Engine::Sprite icon, Sizing sizing) {
    // The height is the same for every pill and replaces whatever the caller passed. The argument
    // is a copy, so the caller's sizing stays as it was.
    sizing.Height = 86;
    Object& pill = Row(parent, std::move(name), {.Spacing = SmallGap, .Padding = {.Left = 10, .Right = 28}}, sizing);
    Paint(pill, Ink.WithAlpha(0.88F), Engine::Image::Round);
    Icon(pill, "Icon", std::move(icon), 70);
    return PlainLabel(pill, "Amount", LightText.Sized(40).AtRight(), Grow);
}

// Puts the opener on the button's own object, so the button needs no further wiring.
void OpenOnTap(Engine::Button& button, Zelt::UI::Windows::Window& window) {
    button.Owner().Add<Zelt::UI::Windows::WindowOpener>({{{window, button}}});
}

HudButton SideButton(Object& side, std::string name, Engine::Sprite icon, std::string key,
                     Zelt::UI::Windows::Window& window) {
    const ButtonParts button = StackedButton(side, std::move(name), Cream, {SideButtonSize, SideButtonSize});
    Icon(button.Face, "Icon", std::move(icon), 96);
    Label(button.Face, "Label", std::move(key), SideCaption);
    OpenOnTap(button.Button, window);
    return {button, Marker(button.Face)};
}

SidePanelParts SidePanel(const HudParts& hud, Object& side, std::string name, Color color, Engine::Vector2 size) {
    using Zelt::UI::Movable::MovableSideUIAxisX;
    // The side is recognised by address: any object other than the hud's left column is treated as
    // the right one.
    const bool isLeft = &side == &hud.LeftSide;
    Object& slot = Box(side, std::move(name), {size.x, size.y});
    // The margin moves with the button, so that one width of sliding takes it over the edge.
    const Insets margin = isLeft ? Insets{.Left = Margin, .Right = Gap} : Insets{.Left = Gap, .Right = Margin};
    // With a size of 210, the width is 210 plus Margin and Gap. The track below reaches beyond its
    // slot by those same two margins, so it is exactly this wide, and its outer end touches the
    // edge of the column, which Side pads by Margin.
    const float width = size.x + margin.Total().x;
    Object& track = Pin(Box(slot, "Track"), Placement::Fill({.Left = -margin.Left, .Right = -margin.Right}));
    // Starts one full width away from the centre of the track, to the left or to the right, so
    // that no part of the panel is within the track. The mask on the parent of the sides hides
    // what lies beyond the edge.
    Object& panel = Pin(Row(track, "Panel", {.Padding = margin}),
                        Placement::At(Anchor::Center, {isLeft ? -width : width, 0}, {width, size.y}));
    const ButtonParts button = StackedButton(panel, "Button", color, {size.x, size.y});
    // The panel moves towards the middle of the screen, hence right from the left side. The slot
    // is passed along as its place in the column.
    auto& movable = panel.Add<MovableSideUIAxisX>(
        {.SideUI = Engine::RectTransform::Of(panel),
         .Move = isLeft ? MovableSideUIAxisX::MoveType::Right : MovableSideUIAxisX::MoveType::Left,
         .Place = &slot});
    return {side, {button, Marker(button.Face)}, movable};
}

} // namespace Scenes
