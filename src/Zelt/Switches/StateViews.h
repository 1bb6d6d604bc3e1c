#pragma once

#include "Engine/Core/Color.h"
#include "Zelt/Switches/State.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Graphic;
class RectTransform;
} // namespace Engine

namespace Zelt::Localization::Localized {
class LocalizedTmp;
}

namespace Zelt::Switches {

/// Shows a state from its creation to its end, so it belongs on an object that the state does not switch off.
template <class Scene>
class StateView final : public Engine::Component {
public:
    /// Names the State, and knows how to Show it.
    using Setup = Scene;

    explicit StateView(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreate() override {
        ListenForLife(_setup.State.Changed, [this] { _setup.Show(_setup.State.IsOn()); });
        _setup.Show(_setup.State.IsOn());
    }

    Setup _setup;
};

struct ButtonActivitySetup {
    const Common::IState& State;
    Engine::Button& Button;

    void Show(bool isOn) const;
};
/// The button is interactable exactly while the state is on.
using ButtonActivitySwitch = StateView<ButtonActivitySetup>;

namespace States {

struct AlphaSetup {
    const Common::IState& State;
    Engine::Graphic& Graphic;
    float AlphaOn = 1;
    float AlphaOff = 0.5F;

    void Show(bool isOn) const;
};
using AlphaState = StateView<AlphaSetup>;

struct GraphicColorSetup {
    const Common::IState& State;
    Engine::Graphic& Graphic;
    Engine::Color ColorOn;
    Engine::Color ColorOff;

    void Show(bool isOn) const;
};
using GraphicColorState = StateView<GraphicColorSetup>;

struct EntityData {
    Engine::Object& Entity;
    /// Active while the state is off.
    bool IsReverse = false;
};

struct EntitiesActivitySetup {
    const Common::IState& State;
    std::vector<EntityData> Entities;

    void Show(bool isOn) const;
};
using EntitiesActivityState = StateView<EntitiesActivitySetup>;

struct TextSetup {
    const Common::IState& State;
    Localization::Localized::LocalizedTmp& Text;
    /// Keys.
    std::string TextOn;
    std::string TextOff;

    void Show(bool isOn) const;
};
using TextState = StateView<TextSetup>;

struct HeightSetup {
    const Common::IState& State;
    Engine::RectTransform& Target;
    float OnHeight = 0;
    float OffHeight = 0;

    void Show(bool isOn) const;
};
using HeightState = StateView<HeightSetup>;

struct TopRectSetup {
    const Common::IState& State;
    Engine::RectTransform& Target;
    float OnTop = 0;
    float OffTop = 0;

    void Show(bool isOn) const;
};
using TopRectState = StateView<TopRectSetup>;

} // namespace States

} // namespace Zelt::Switches
