/*
 * Builds the buttons, tiles, switches, sliders and tabs, and the small components that keep their
 * look in step with a state. The buttons all come from ButtonWith: a root that takes the press,
 * and a face inside it that holds the contents and is drawn by ButtonLook. The components here
 * follow one pattern: they show the present state when enabled, then listen for changes. State and
 * appearance are held by reference, so what they refer to has to live as long as they do.
 */
#include "Scenes/Theme/Buttons.h"

#include "Engine/Timing/Tween.h"
#include "Zelt/Switches/StateViews.h"

namespace Scenes::Theme {

using Engine::Image;
using Engine::RectTransform;
using Zelt::Switches::StateView;
using Zelt::Switches::States::EntitiesActivityState;
using Zelt::Switches::States::GraphicColorState;

namespace {

constexpr Insets FacePadding = Insets::Sides(22, 4);

// The root is a row with Lip of padding at the bottom, so the face ends that much above the root's
// edge and ButtonLook has room there to draw the lip. A height that is not above 0 becomes
// ButtonHeight.
template <class Layout>
ButtonParts ButtonWith(Object& parent, std::string name, Color color, Sizing sizing, Flow flow) {
    sizing.Height = sizing.Height > 0 ? sizing.Height : ButtonHeight;
    Object& root = Row(parent, std::move(name), {.Padding = {.Bottom = Lip}}, sizing);
    auto& button = root.Add<Engine::Button>();
    Object& face = Box(root, "Face", Grow);
    face.Add<Layout>(flow);
    return {root, button, face, face.Add<ButtonLook>(button, color)};
}

class RimWhileOn final : public Engine::Component {
public:
    RimWhileOn(const Engine::Toggle& toggle, Image& rim) : _toggle(toggle), _rim(rim) {}

private:
    void OnEnable() override {
        const auto show = [this] { _rim.SetAlpha(_toggle.IsOn() ? 1 : 0); };
        ListenWhileEnabled(_toggle.ValueChanged, show);
        // Called once by hand, because the toggle may have changed while this component was
        // disabled and not listening.
        show();
    }

    const Engine::Toggle& _toggle;
    Image& _rim;
};

class SlidingKnob final : public Engine::Element {
public:
    static constexpr float Travel = 28;

    explicit SlidingKnob(const IState& state) : _state(state) {}

private:
    void OnEnable() override {
        // Jumps to its place without a tween, so that a switch does not slide each time its window
        // opens.
        Rect().SetAnchoredX(Place());
        ListenWhileEnabled(_state.Changed, [this] {
            // Stops a slide that is still running, or a quick second change would leave two tweens
            // pulling the knob to opposite ends.
            Rect().KillTweens();
            Play(Engine::Tween::To(Rect(), &RectTransform::AnchoredX, &RectTransform::SetAnchoredX, Place(), 0.12F));
        });
    }

    float Place() const { return _state.IsOn() ? Travel : -Travel; }

    const IState& _state;
};

struct TabColors {
    const IState& State;
    ButtonLook& Look;
    LocalizedTmp& Caption;

    void Show(bool isOn) const {
        Look.SetColor(isOn ? Ink : Sand);
        Caption.SetColor(isOn ? White : Ink);
    }
};

} // namespace

// A pressed face goes down by all but 2 of the lip, so a thin edge stays visible.
float ButtonLook::Sinking() const {
    return _control.IsPressed() ? Lip - 2 : 0;
}

void ButtonLook::Affect(Engine::Appearance& appearance) const {
    // Equal and opposite insets move the area down without changing its height.
    appearance.Area = Insets{.Bottom = -Sinking(), .Top = Sinking()}.Shrink(appearance.Area, appearance.Scale);
}

// A button without a state depends on the control alone. With one, it also looks greyed while that
// state is off, even if it can still be pressed.
bool ButtonLook::IsOfUse() const {
    return _control.IsInteractable() && (_state == nullptr || _state->IsOn());
}

void ButtonLook::Draw(const Engine::Appearance& appearance, std::vector<Engine::Quad>& quads) const {
    const Color greyed = IsLight(_color) ? Stone : Grey;
    const Color face = IsOfUse() ? _color : greyed;
    const Engine::Vector4 corners(Radius * appearance.Scale.x);
    // Measured from the face, which has already sunk. At rest the lip reaches Lip below it;
    // pressed, only 2 below it. As the face is then Lip - 2 lower, the lip's bottom edge stays
    // where it was.
    const Insets lip{.Bottom = Sinking() - Lip, .Top = Lip};
    appearance.Paint(
        {.Area = lip.Shrink(appearance.Area, appearance.Scale), .Tint = Darker(face), .CornerRadii = corners}, quads);
    // Painted last, so that it covers all of the darker plate except the lip.
    appearance.Paint({.Area = appearance.Area, .Tint = face, .CornerRadii = corners}, quads);
}

ButtonParts Button(Object& parent, std::string name, Color color, Sizing sizing) {
    return ButtonWith<Engine::HorizontalLayout>(parent, std::move(name), color, sizing,
                                                {.Spacing = 16, .Padding = FacePadding, .Along = Align::Center});
}

ButtonParts StackedButton(Object& parent, std::string name, Color color, Sizing sizing) {
    return ButtonWith<Engine::VerticalLayout>(parent, std::move(name), color, sizing,
                                              {.Padding = Insets::Sides(14, 4), .Along = Align::Center});
}

ButtonParts TextButton(Object& parent, std::string name, std::string key, Color color, Sizing sizing,
                       Engine::Sprite icon) {
    const ButtonParts button = Button(parent, std::move(name), color, sizing);
    if (!icon.empty()) {
        Icon(button.Face, "Icon", std::move(icon), 64);
    }
    Label(button.Face, "Label", std::move(key), BodyText.In(TextOn(color)).Centered().Wrapped());
    return button;
}

ButtonParts IconButton(Object& parent, std::string name, Engine::Sprite icon, Color color) {
    // The root's bottom padding takes Lip off the height again, which leaves a face TapSize high.
    const ButtonParts button =
        ButtonWith<Engine::HorizontalLayout>(parent, std::move(name), color, {TapSize + 6, TapSize + Lip}, Centered);
    Icon(button.Face, "Icon", std::move(icon), 68);
    return button;
}

PriceButtonParts PriceButton(Object& parent, std::string name, std::string key, Engine::Sprite currency, Color color,
                             Sizing sizing) {
    const ButtonParts button = StackedButton(parent, std::move(name), color, sizing);
    const TextStyle style = BodyText.In(TextOn(color));
    // Has to be read before the key is moved into the label.
    const bool hasCaption = !key.empty();
    LocalizedTmp& caption = Label(button.Face, "Caption", std::move(key), style.Sized(32).Centered());
    // The caption is made even without a key, because the returned parts hold a reference to it.
    // It is then merely switched off.
    caption.Owner().SetActive(hasCaption);
    Object& cost = Row(button.Face, "Cost", Tight);
    return {button, caption, Icon(cost, "Currency", std::move(currency), 50),
            PlainLabel(cost, "Price", style.Sized(42))};
}

FormattedLocalizedTmp& FormattedCaption(const PriceButtonParts& button, std::string name, std::string key) {
    auto& caption = FormattedLabel(button.Face, std::move(name), std::move(key), LightText.Sized(32).Centered());
    // A new label lands after the cost row. Moving it to the front puts it at the top of the
    // stacked face.
    caption.Owner().SetSiblingIndex(0);
    return caption;
}

TileParts Tile(Object& parent, std::string name, Engine::Sprite picture, Sizing sizing) {
    return AsTile(parent.AddChild(std::move(name)), std::move(picture), sizing);
}

// Adds the RectTransform itself, which is why Tile makes its child with AddChild and not with Box.
// The images stack in the order they are added: ground, picture, then the rim on top.
TileParts AsTile(Object& tile, Engine::Sprite picture, Sizing sizing) {
    tile.Add<RectTransform>(sizing);
    Paint(tile, Sand);
    auto& image = tile.Add<Image>({.Sprite = std::move(picture), .Margins = Insets::All(6)});
    auto& rim = tile.Add<Image>({.Color = Gold, .Corners = Engine::Vector4(Radius), .RimWidth = 9});
    auto& toggle = tile.Add<Engine::Toggle>();
    tile.Add<RimWhileOn>(toggle, rim);
    return {tile, toggle, image};
}

void SwitchKnob(Object& parent, const IState& state) {
    constexpr float height = 72;
    // With a travel of 28 the track is 72 + 2 * 28 = 128 wide. The knob is 72 - 16 = 56 across, so
    // at either end it stops 8 short of the edge, the same gap as above and below it.
    Object& track = Box(parent, "Switch", {height + 2 * SlidingKnob::Travel, height});
    track.Add<GraphicColorState>({state, Paint(track, Green, Image::Round), Green, Grey});
    Object& knob = Pin(Box(track, "Knob"), Placement::At(Anchor::Center, {0, 0}, Engine::Vector2(height - 16)));
    Paint(knob, White, Image::Round);
    knob.Add<SlidingKnob>(state);
}

Engine::Slider& StepSlider(Object& parent, std::string name, int last) {
    constexpr float knobSize = 68;
    constexpr float thickness = 24;
    // Lets the ground and the fill reach 12 past the track at each end, so that their rounded ends
    // enclose the first and last steps.
    const Insets ends = Insets::Sides(-thickness / 2);
    Object& slider = Box(parent, std::move(name), {.Height = TapSize});
    // Inset by half a knob at the sides, so that the knob stays within the slider at both ends.
    Object& track = Pin(Box(slider, "Track"), Placement::Fill(Insets::Sides(knobSize / 2, (TapSize - thickness) / 2)));
    Paint(track, Stone, Image::Round, ends);
    Object& fill = Paint(Box(track, "Fill"), Teal, Image::Round, ends).Owner();
    for (int step = 0; step <= last; ++step) {
        // Spreads the marks evenly from 0 to 1: with a last of 4, step 1 stands at 0.25. As the
        // divisor, last must be at least 1.
        const Engine::Vector2 anchor{static_cast<float>(step) / static_cast<float>(last), 0.5F};
        Paint(Pin(Box(track, "Step"), {.AnchorMin = anchor, .AnchorMax = anchor, .SizeDelta = {10, 10}}), White,
              Image::Round);
    }
    // Added after the fill and the marks, so that it lies over them.
    Object& knob = Pin(Box(track, "Knob"), Placement::At(Anchor::Center, {0, 0}, {knobSize, knobSize}));
    Paint(knob, Teal, Image::Round);
    Paint(knob, White, Image::Round, Insets::All(12));
    return slider.Add<Engine::Slider>({.Max = static_cast<float>(last),
                                       .IsWholeNumbers = true,
                                       .Fill = &RectTransform::Of(fill),
                                       .Handle = &RectTransform::Of(knob)});
}

TabsParts Tabs(Object& parent, const std::vector<Tab>& tabs) {
    Object& row = Row(parent, "Tabs");
    std::vector<Zelt::UI::Tabs::SwitchableTabItem*> items;
    for (const Tab& tab : tabs) {
        const ButtonParts button = Button(row, tab.Name, Sand, {.Height = 116, .Grow = 1});
        auto& item = button.Root.Add<Zelt::UI::Tabs::SwitchableTabItem>({button.Button});
        // On the row, so that the page still follows when the tab's button has been switched off.
        row.Add<EntitiesActivityState>({item, {{tab.Page}}});
        row.Add<StateView<TabColors>>({item, button.Look, Label(button.Face, "Label", tab.Key, BodyText.Centered())});
        // The list is still empty only for the first tab, so that one starts on with its page open
        // and the others start off. The item must therefore be added to the list after these two
        // lines.
        item.SetState(items.empty());
        tab.Page.SetActive(items.empty());
        items.push_back(&item);
    }
    // Made last, since it takes the finished list of items.
    return {row, row.Add<Zelt::UI::Tabs::SwitchableTabs>({items}), items};
}

// The component goes on the state's owner and not on the object it switches, which could not bring
// itself back once inactive. The object should therefore not be that owner or one of its parents.
void ShowWhileOn(Zelt::Switches::Common::State& state, Object& object) {
    state.Owner().Add<EntitiesActivityState>({state, {{object}}});
}

void ShowWhileOff(Zelt::Switches::Common::State& state, Object& object) {
    state.Owner().Add<EntitiesActivityState>({state, {{.Entity = object, .IsReverse = true}}});
}

} // namespace Scenes::Theme
