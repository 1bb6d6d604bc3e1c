/*
 * Assembles the game scene's interface under one root object. BuildLayers makes the shared
 * services and the layer canvases first and bundles them into one Screens value, which the screen
 * builders then take to find their layer, their HUD button and the start-up steps. Some builders
 * return parts that later ones need, so the sequence of calls is partly fixed.
 */
#include "Scenes/Screens/Screens.h"

#include "Engine/Audio/AudioSource.h"
#include "Game/Handlers/MissionSolveHandler.h"
#include "Scenes/Screens/AdScreens.h"
#include "Scenes/Screens/BeginnerTutorial.h"
#include "Scenes/Screens/BonusScreens.h"
#include "Scenes/Screens/DeliveriesScreen.h"
#include "Scenes/Screens/MissionsScreen.h"
#include "Scenes/Screens/PromptScreens.h"
#include "Scenes/Screens/RoomListScreen.h"
#include "Scenes/Screens/RoomScreens.h"
#include "Scenes/Screens/SettingsScreen.h"
#include "Scenes/Screens/StoreScreens.h"
#include "Scenes/Screens/VisitorsScreen.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/World/Field.h"
#include "Zelt/AudioSource/Audio.h"
#include "Zelt/UI/Widgets.h"

namespace Scenes {

namespace {

Screens BuildLayers(Engine::Object& root, const World::Field& field, StartUpSteps& steps) {
    const auto layer = [&root](std::string name, LayerOrder order) -> Engine::Object& {
        return Theme::Layer(root, std::move(name), static_cast<int>(order));
    };
    Engine::Object& services = root.AddChild("InterfaceServices");
    services.Add<Zelt::UI::Windows::WindowActivity>().IsActive = true;
    services.Add<Zelt::UI::TapOnButton>({&Engine::AudioClip::Load("Audio/Click")});
    services.Add<Zelt::AudioSource::MusicLauncher>();
    // The items of a braced initializer are evaluated in order, so the HUD is built before the
    // other layers are added. The result holds references, so root, field and steps must outlive
    // it.
    return {.Steps = steps,
            .Field = field,
            .Hud = BuildHud(layer("Hud", LayerOrder::Hud)),
            .Windows = layer("Windows", LayerOrder::Windows),
            .Currencies = layer("Currencies", LayerOrder::Currencies),
            .Tutorial = layer("Tutorial", LayerOrder::Tutorial),
            .Overlay = layer("Overlay", LayerOrder::Overlay)};
}

} // namespace

void BuildScreens(Engine::Object& root, const World::Field& field, StartUpSteps& steps) {
    const Screens screens = BuildLayers(root, field, steps);
    BuildCurrencyBar(screens.Currencies, steps);
    BuildBonuses(screens);
    BuildPrompts(screens);
    BuildSettings(screens);
    const RoomScreens rooms = BuildRoomScreens(screens);
    const MissionsParts missions = BuildMissions(screens);
    field.Mall.Root.Add<Game::Handlers::MissionSolveHandler>({missions.Window, field.Mall.Building});
    BuildManagers(screens);
    BuildDeliveries(screens);
    BuildStore(screens);
    BuildVisitors(screens);
    BuildRoomList(screens, rooms);
    // The tutorial is an argument here, so it is finished before BuildAds begins. It takes the
    // parts of the rooms and missions, which must therefore be built above.
    BuildAds(screens, BuildBeginnerTutorial(screens, rooms, missions));
}

} // namespace Scenes
