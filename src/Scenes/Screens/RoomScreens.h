#pragma once

#include <map>

namespace Engine {
class Button;
class Object;
class ScrollView;
} // namespace Engine
namespace Game::Data::Configs {
struct RoomConfig;
}
namespace Game::Selectable {
class RoomSelectable;
}
namespace Game::UI::Windows {
class RoomRequiredDisplay;
namespace Room {
class AdministratorTab;
class RoomWindow;
} // namespace Room
namespace RoomOpening {
class RoomOpeningWindow;
}
} // namespace Game::UI::Windows

namespace Scenes {

struct Screens;

struct RoomWindowParts {
    Game::UI::Windows::Room::RoomWindow& Window;
    /// All that the window shows.
    Engine::Object& Panel;
    Engine::Button& Close;
    Engine::Button& Upgrade;
    /// Its content holds the entries, "Item0" and so on.
    Engine::ScrollView& List;
    /// The row of tab buttons.
    Engine::Object& Tabs;
};

struct RoomOpeningParts {
    Game::UI::Windows::RoomOpening::RoomOpeningWindow& Window;
    Engine::Button& Close;
    Engine::Button& Buy;
};

/// The two windows that a tap on a room leads to.
struct RoomScreens {
    RoomWindowParts Room;
    RoomOpeningParts Opening;
    /// By room id. Each is on the same object as its room.
    std::map<int, Game::Selectable::RoomSelectable*> Selectables;
};

/// Builds both windows, and gives every room its tap target and its looks.
RoomScreens BuildRoomScreens(const Screens& screens);

// Its pieces.

RoomWindowParts BuildRoomWindow(const Screens& screens);
/// What the window measures with that room in it, in design units: with an administrator, on the taller of its tabs.
float RoomWindowHeight(const Game::Data::Configs::RoomConfig& room);
RoomOpeningParts BuildRoomOpeningWindow(const Screens& screens);
Game::UI::Windows::Room::AdministratorTab& BuildAdministratorPage(const Screens& screens, Engine::Object& page);
/// A notice of what a purchase waits for, which takes the place of `otherwise` for as long as it does.
Game::UI::Windows::RoomRequiredDisplay& BuildRequirement(Engine::Object& parent, Engine::Object* otherwise);

} // namespace Scenes
