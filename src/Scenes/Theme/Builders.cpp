/*
 * Assembles the basic parts of the interface from engine components. Most builders start at Box,
 * which adds a named child with a RectTransform. Row and Column put a layout on such a box, Paint
 * adds grounds that stack in the order of the calls, and the larger parts combine these. What
 * comes back is a reference to the object or component just made, so that the caller can go on
 * filling, pinning or wiring it.
 */
#include "Scenes/Theme/Builders.h"

#include "Zelt/UI/Widgets.h"

namespace Scenes::Theme {

using Engine::Image;
using Engine::RectTransform;

namespace {

constexpr float CardPadding = 26;
// The extra Lip in the padding keeps the contents on the face of the card, clear of the strip that
// Raise leaves showing.
constexpr Flow CardFlow{.Spacing = Gap, .Padding = {CardPadding, CardPadding + Lip, CardPadding, CardPadding}};
/// Room at the ends of a list for the markers of its first row.
constexpr Insets ListPadding = Insets::Sides(0, 12);

// Paints two plates of equal height, the second shifted up by Lip, so that a strip of the first
// shows below it as an edge. The darker plate has to be painted first, or it would cover the face.
// Light cards get a Stone edge instead of a darkened one.
Object& Raise(Object& card, Color color) {
    Paint(card, IsLight(color) ? Stone : Darker(color), Radius, {.Top = Lip});
    Paint(card, color, Radius, {.Bottom = Lip});
    return card;
}

ScrollParts ScrollFrame(Object& parent, std::string name, Sizing sizing) {
    Object& view = Box(parent, std::move(name), sizing);
    // The negative inset widens the mask by Margin to the left and right, so that content which
    // overhangs the sides a little is not cut off.
    view.Add<Engine::RectMask>(Insets::Sides(-Margin));
    // Pinned to the top edge only, so that its height can differ from that of the view and there
    // is something to scroll.
    Object& content = Pin(Box(view, "Content"), Placement::AlongTop());
    view.Add<Zelt::UI::ResetContentPosition>({RectTransform::Of(content)});
    return {view.Add<Engine::ScrollView>({RectTransform::Of(content)}), content};
}

} // namespace

Object& Pin(Object& object, const Placement& placement) {
    RectTransform::Of(object).Pin(placement);
    return object;
}

Image& Paint(Object& object, Color color, float radius, Insets margins) {
    return object.Add<Image>({.Color = color, .Corners = Engine::Vector4(radius), .Margins = margins});
}

Object& Box(Object& parent, std::string name, Sizing sizing) {
    Object& box = parent.AddChild(std::move(name));
    box.Add<RectTransform>(sizing);
    return box;
}

// Unlike Box, this adds no child: the spawned object itself gets the rectangle and the layout.
Object& AsSlot(Object& spawned, Sizing sizing) {
    spawned.Add<RectTransform>(sizing);
    return spawned.Add<Engine::VerticalLayout>(Flow{}).Owner();
}

void Spacer(Object& parent, Sizing sizing) {
    Box(parent, "Spacer", sizing);
}

Object& Row(Object& parent, std::string name, Flow flow, Sizing sizing) {
    return Box(parent, std::move(name), sizing).Add<Engine::HorizontalLayout>(flow).Owner();
}

Object& Column(Object& parent, std::string name, Flow flow, Sizing sizing) {
    return Box(parent, std::move(name), sizing).Add<Engine::VerticalLayout>(flow).Owner();
}

Object& Grid(Object& parent, std::string name, int columns, float cellHeight) {
    Object& grid = Box(parent, std::move(name));
    grid.Add<Engine::GridLayout>({.CellSize = {0, cellHeight}, .Spacing = {Gap, Gap}, .Columns = columns});
    return grid;
}

Object& Card(Object& parent, std::string name, Sizing sizing, Color color) {
    return Raise(Column(parent, std::move(name), CardFlow, sizing), color);
}

Object& CardRow(Object& parent, std::string name, Sizing sizing, Color color) {
    return Raise(Row(parent, std::move(name), CardFlow, sizing), color);
}

Object& Pill(Object& parent, std::string name, Color color, Sizing sizing) {
    const Flow flow{.Spacing = 14, .Padding = Insets::Sides(24, 16), .Along = Align::Center};
    return Paint(Row(parent, std::move(name), flow, sizing), color).Owner();
}

LocalizedTmp& Label(Object& parent, std::string name, std::string key, TextStyle style, Sizing sizing) {
    // The localizing component joins the styled Text on the same object, so one box carries both.
    return PlainLabel(parent, std::move(name), style, sizing).Owner().Add<LocalizedTmp>({std::move(key)});
}

FormattedLocalizedTmp& FormattedLabel(Object& parent, std::string name, std::string key, TextStyle style,
                                      Sizing sizing) {
    return PlainLabel(parent, std::move(name), style, sizing).Owner().Add<FormattedLocalizedTmp>({std::move(key)});
}

FormattedLocalizedTmp& NumberLabel(Object& parent, std::string name, TextStyle style, Sizing sizing) {
    return AsNumber(PlainLabel(parent, std::move(name), style, sizing));
}

Engine::Text& PlainLabel(Object& parent, std::string name, TextStyle style, Sizing sizing) {
    return Box(parent, std::move(name), sizing).Add<Engine::Text>(style);
}

FormattedLocalizedTmp& AsNumber(Engine::Text& text) {
    // Number labels share this one key, and differ only in the value they are given.
    auto& number = text.Owner().Add<FormattedLocalizedTmp>({"format.value"});
    number.SetValue("");
    return number;
}

Image& Icon(Object& parent, std::string name, Engine::Sprite sprite, float size, Color tint) {
    return Box(parent, std::move(name), {size, size}).Add<Image>({.Color = tint, .Sprite = std::move(sprite)});
}

Image& Picture(Object& parent, std::string name, Engine::Sprite sprite, float size, Color plate) {
    Object& picture = Box(parent, std::move(name), {size, size});
    Paint(picture, plate);
    // The margin scales with the picture: at the default size of 200 it is 12 on each side, which
    // leaves 176 for the sprite.
    return picture.Add<Image>({.Sprite = std::move(sprite), .Margins = Insets::All(size * 0.06F)});
}

StatParts Stat(Object& parent, std::string name, Engine::Sprite icon, std::string key, Sizing sizing) {
    Object& stat = Row(parent, std::move(name), {.Spacing = 16, .Padding = Insets::Sides(20, 14)}, sizing);
    Paint(stat, Sand);
    Image& image = Icon(stat, "Icon", std::move(icon), 66);
    Object& texts = Column(stat, "Texts", {.Along = Align::Center}, Grow);
    // Braced initializers run from left to right, so the caption is added before the value and
    // stands above it in the column.
    return {stat, image, Label(texts, "Caption", std::move(key), CaptionText),
            PlainLabel(texts, "Value", BodyText.Sized(40))};
}

ChipParts Chip(Object& parent, std::string name, Color color) {
    Object& chip = Row(parent, std::move(name), {.Padding = Insets::Sides(24), .Along = Align::Center}, {.Height = 56});
    return {chip, Paint(chip, color, Image::Round),
            PlainLabel(chip, "Value", BodyText.Sized(32).In(TextOn(color)).Centered())};
}

Object& Marker(Object& parent) {
    Object& marker =
        Pin(Icon(parent, "Marker", "Icons/Marker").Owner(), Placement::At(Anchor::TopRight, {12, 14}, {56, 56}));
    marker.SetActive(false);
    return marker;
}

Zelt::Progress::ImageFillProgressBar& ProgressBar(Object& parent, std::string name, Color color, Sizing sizing,
                                                  bool isAnimated) {
    Object& bar = Box(parent, std::move(name), sizing);
    Paint(bar, Stone, Image::Round);
    // Covers the same area as the ground and must be painted after it to be seen. At a fill amount
    // of 0 only the ground shows.
    Image& fill = Paint(bar, color, Image::Round);
    fill.SetFillAmount(0);
    return bar.Add<Zelt::Progress::ImageFillProgressBar>({.Fill = fill, .IsAnimation = isAnimated});
}

ScrollParts ScrollList(Object& parent, std::string name, Sizing sizing) {
    const ScrollParts list = ScrollFrame(parent, std::move(name), sizing);
    // The layout goes on the content and not on the view, since it is the content that grows with
    // its rows and moves.
    list.Content.Add<Engine::VerticalLayout>({.Spacing = Gap, .Padding = ListPadding});
    return list;
}

ScrollParts ScrollGrid(Object& parent, std::string name, int columns, float cellHeight, Sizing sizing) {
    const ScrollParts grid = ScrollFrame(parent, std::move(name), sizing);
    grid.Content.Add<Engine::GridLayout>(
        {.CellSize = {0, cellHeight}, .Spacing = {Gap, Gap}, .Columns = columns, .Padding = ListPadding});
    return grid;
}

} // namespace Scenes::Theme
