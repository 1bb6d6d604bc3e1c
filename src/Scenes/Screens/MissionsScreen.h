#pragma once

#include <vector>

namespace Engine {
class Button;
class Object;
} // namespace Engine
namespace Game::UI::Windows::Missions {
class MissionsWindow;
}

namespace Scenes {

struct Screens;

struct MissionGroupParts {
    Engine::Object& Card;
    /// These two take turns in one place.
    Engine::Button& Solve;
    Engine::Button& Collect;
};

struct MissionsParts {
    Game::UI::Windows::Missions::MissionsWindow& Window;
    /// All that the window shows.
    Engine::Object& Panel;
    Engine::Button& Close;
    std::vector<MissionGroupParts> Groups;
};

/// The missions window, with its head-up button and that button's marker.
MissionsParts BuildMissions(const Screens& screens);

} // namespace Scenes
