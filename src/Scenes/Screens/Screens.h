#pragma once

#include "Scenes/Screens/Hud.h"
#include "Scenes/StartUpSteps.h"

namespace Scenes {

namespace World {
struct Field;
}

/// The order of the canvases, from back to front.
enum class LayerOrder { Hud, Windows, Currencies, Tutorial, Overlay, StartScenery, StartScreen };

/// What every builder of a screen is handed. The layers are listed from back to front.
struct Screens {
    StartUpSteps& Steps;
    const World::Field& Field;
    HudParts Hud;
    /// Sheets and dialogs; the one opened last is in front.
    Engine::Object& Windows;
    /// The bar of currencies, which stays readable over a window's backdrop.
    Engine::Object& Currencies;
    Engine::Object& Tutorial;
    /// Ads, and whatever else stops the whole game.
    Engine::Object& Overlay;
};

/// The game scene's whole interface.
void BuildScreens(Engine::Object& root, const World::Field& field, StartUpSteps& steps);

} // namespace Scenes
