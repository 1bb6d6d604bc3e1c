/*
 * Builds the common parts of windows: root, backdrop, panel, header and body. Sheet and Dialog
 * each choose a placement and a ground, let Frame do the building, then add their own opening
 * animation to the root. Children are made from back to front, since a later sibling lies over an
 * earlier one. The buttons that close a window are gathered in its Setup, which the caller passes
 * on to the window component.
 */
#include "Scenes/Theme/Frames.h"

#include "Engine/Interface/Canvas.h"
#include "Zelt/Tools/ScreenFitting.h"
#include "Zelt/UI/Windows/WindowAnimations.h"

#include <limits>

namespace Scenes::Theme {

using Engine::CanvasGroup;
using Engine::Image;
using namespace Zelt::UI::Windows::Animations;

namespace {

constexpr float FrameRadius = 56;
constexpr float HeaderHeight = 148;
constexpr float DialogWidth = 960;
constexpr Engine::Vector4 TopCorners{FrameRadius, FrameRadius, 0, 0};

// The largest index puts the window last among its siblings, and so over windows of the same layer
// that were opened before.
class ComesToFront final : public Engine::Component {
    void OnEnable() override { Owner().SetSiblingIndex(std::numeric_limits<int>::max()); }
};

Engine::Button& CloseButton(Object& header, Color color) {
    // The box is 104 wide, but the margins of 4 leave a disc of 96, which is TapSize.
    Object& close = Box(header, "Close", {TapSize + 8, TapSize + 8});
    Paint(close, Darker(color), Image::Round, Insets::All(4));
    close.Add<Image>({.Sprite = "Icons/Close", .Margins = Insets::All(24)});
    close.Add<Zelt::UI::Windows::CloseWindowButton>();
    return close.Add<Engine::Button>();
}

FrameParts Frame(Object& layer, std::string name, const FrameStyle& style, const Placement& placement,
                 const Image::Setup& ground) {
    Object& root = WindowRoot(layer, std::move(name));
    Zelt::UI::Windows::Window::Setup setup;
    // The backdrop is made before the panel, so that it lies behind it. Closes and Clear add a
    // close button here, to which the header's is added later; Blocks leaves only the header's.
    // None makes no object at all.
    if (style.Backdrop == Backdrop::Closes) {
        setup.CloseButtons.push_back(&Dimmer(root).Add<Engine::Button>());
    } else if (style.Backdrop == Backdrop::Blocks) {
        Dimmer(root);
    } else if (style.Backdrop == Backdrop::Clear) {
        setup.CloseButtons.push_back(&Pin(Box(root, "Backdrop"), Placement::WholeScreen()).Add<Engine::Button>());
    }

    Object& panel = Pin(Column(root, "Panel", {}), placement);
    // Keeps a tap on the panel from reaching the backdrop, where it could close the window.
    panel.Add<Engine::TouchBlocker>();
    // A soft shadow that reaches 16 units past the panel on each side. Its corner radius grows by
    // the same 16, so that it runs parallel to the panel's corners. It is added before the ground
    // in order to lie behind it.
    panel.Add<Image>({.Color = Ink.WithAlpha(0.22F),
                      .Corners = Engine::Vector4(FrameRadius + 16),
                      .Margins = Insets::All(-16),
                      .Softness = 36});
    panel.Add<Image>(ground);

    Object& header =
        Row(panel, "Header", {.Spacing = 24, .Padding = {.Left = 40, .Right = 32}}, {.Height = HeaderHeight});
    header.Add<Image>({.Color = style.Color, .Corners = TopCorners});
    Object& emblem = Box(header, "Icon", {104, 104});
    Paint(emblem, Cream, Image::Round);
    auto& icon = emblem.Add<Image>({.Sprite = style.Icon, .Margins = Insets::All(15)});
    LocalizedTmp& title = Label(header, "Title", style.Title, TitleText.In(TextOn(style.Color)), Grow);
    Engine::Button& close = CloseButton(header, style.Color);
    setup.CloseButtons.push_back(&close);

    Object& body = Column(panel, "Body", {.Spacing = Gap, .Padding = {Margin, 44, Margin, 30}}, Grow);
    // A group of its own, so that hiding never fights with opening or closing.
    setup.HidingController = &root.Add<HidingAnimation>({root.Add<CanvasGroup>(), BlockPanel(root)});
    return {root, panel, header, body, icon, title, close, std::move(setup)};
}

} // namespace

Object& WindowRoot(Object& layer, std::string name) {
    Object& root = Pin(Box(layer, std::move(name)), Engine::Canvas::CenteredColumn());
    // Inactive before any content is added, so a window under construction is not on show.
    root.SetActive(false);
    return root.Add<ComesToFront>().Owner();
}

FrameParts Sheet(Object& layer, std::string name, const FrameStyle& style) {
    Placement placement = Placement::AlongBottom(style.Height);
    placement.Pivot = Anchor::Top;
    // The ground goes on below the safe area, and starts behind the header so that no fringe of it shows.
    const Image::Setup ground{.Color = Cream, .Margins = {.Bottom = -400, .Top = FrameRadius}};
    FrameParts frame = Frame(layer, std::move(name), style, placement, ground);
    frame.Root.Add<RetractableWindowAnimation>(
        {Engine::RectTransform::Of(frame.Panel), frame.Root.Add<CanvasGroup>(), BlockPanel(frame.Root)});
    return frame;
}

FrameParts Dialog(Object& layer, std::string name, const FrameStyle& style) {
    const Placement placement = Placement::At(Anchor::Center, {0, -60}, {DialogWidth, style.Height});
    // Only the lower corners are rounded here; the header rounds the upper ones. The ground starts
    // 56 units down, where the header's rounding has ended, and the header, 148 tall, covers the
    // seam.
    const Image::Setup ground{
        .Color = Cream, .Corners = {0, 0, FrameRadius, FrameRadius}, .Margins = {.Top = FrameRadius}};
    FrameParts frame = Frame(layer, std::move(name), style, placement, ground);
    frame.Root.Add<CenteredWindowAnimation>({frame.Panel, frame.Root.Add<CanvasGroup>(), BlockPanel(frame.Root)});
    return frame;
}

Object& Layer(Object& root, std::string name, int order) {
    Object& layer = Box(root, std::move(name));
    layer.Add<Engine::Canvas>(order);
    layer.Add<Zelt::Tools::SafeAreaResolution>();
    return layer;
}

Object& Dimmer(Object& parent) {
    Object& dimmer = Pin(Box(parent, "Backdrop"), Placement::WholeScreen());
    Paint(dimmer, Ink.WithAlpha(0.55F), 0);
    return dimmer.Add<Engine::TouchBlocker>().Owner();
}

Object& BlockPanel(Object& parent) {
    Object& panel = Pin(Box(parent, "BlockPanel"), Placement::WholeScreen());
    panel.Add<Engine::TouchBlocker>();
    panel.SetActive(false);
    return panel;
}

} // namespace Scenes::Theme
