#pragma once

#include "Scenes/Theme/Builders.h"
#include "Zelt/Switches/State.h"
#include "Zelt/UI/Tabs.h"

namespace Scenes::Theme {

using Zelt::Switches::Common::IState;

/// Draws a button's face on its lip. The face sinks while it is pressed, and is grey while the button is of no use.
class ButtonLook final : public Engine::Element {
public:
    ButtonLook(const Engine::Control& control, Color color) : _control(control), _color(color) {}

    void SetColor(Color color) { _color = color; }
    /// It is also grey while it is not interactable.
    void GreyWhileOff(const IState& state) { _state = &state; }
    /// Whether it is in its colour, not grey.
    bool IsOfUse() const;

    void Affect(Engine::Appearance& appearance) const override;
    void Draw(const Engine::Appearance& appearance, std::vector<Engine::Quad>& quads) const override;

private:
    float Sinking() const;

    const Engine::Control& _control;
    const IState* _state = nullptr;
    Color _color;
};

struct ButtonParts {
    Object& Root;
    Engine::Button& Button;
    /// Takes the labels and icons.
    Object& Face;
    ButtonLook& Look;
};

/// Its face is a centred row. It is as tall as a button usually is, unless it is given a height.
ButtonParts Button(Object& parent, std::string name, Color color = Green, Sizing sizing = {});
/// Its face is a centred column.
ButtonParts StackedButton(Object& parent, std::string name, Color color = Green, Sizing sizing = {});
/// With the text of a key, after an icon if one is given.
ButtonParts TextButton(Object& parent, std::string name, std::string key, Color color = Green, Sizing sizing = {},
                       Engine::Sprite icon = {});
ButtonParts IconButton(Object& parent, std::string name, Engine::Sprite icon, Color color = Cream);

struct PriceButtonParts : ButtonParts {
    /// Inactive if it has no key.
    LocalizedTmp& Caption;
    Engine::Image& Currency;
    /// See AsNumber.
    Engine::Text& Price;
};
/// A caption over a currency's icon and a price.
PriceButtonParts PriceButton(Object& parent, std::string name, std::string key, Engine::Sprite currency,
                             Color color = Green, Sizing sizing = {});
/// Gives a price button that has no key a caption that is a template.
FormattedLocalizedTmp& FormattedCaption(const PriceButtonParts& button, std::string name, std::string key);

struct TileParts {
    Object& Root;
    Engine::Toggle& Toggle;
    Engine::Image& Picture;
};
/// A picture to choose, with a golden rim while it is on.
TileParts Tile(Object& parent, std::string name, Engine::Sprite picture = {}, Sizing sizing = {});
/// Makes a tile of an empty object.
TileParts AsTile(Object& tile, Engine::Sprite picture = {}, Sizing sizing = {});

/// A knob that slides to the right, on a green track, while the state is on. It only shows.
void SwitchKnob(Object& parent, const IState& state);

/// A slider over the whole numbers from 0 to `last`.
Engine::Slider& StepSlider(Object& parent, std::string name, int last);

struct Tab {
    std::string Name;
    std::string Key;
    /// Active while the tab is chosen.
    Object& Page;
};

struct TabsParts {
    Object& Root;
    Zelt::UI::Tabs::SwitchableTabs& Group;
    /// Each is on its tab's button.
    std::vector<Zelt::UI::Tabs::SwitchableTabItem*> Items;
};
/// A row named "Tabs".
TabsParts Tabs(Object& parent, const std::vector<Tab>& tabs);

// A state decides from its own object, which must not be the one that it switches.
void ShowWhileOn(Zelt::Switches::Common::State& state, Object& object);
void ShowWhileOff(Zelt::Switches::Common::State& state, Object& object);

} // namespace Scenes::Theme
