#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Data::Configs {
struct MissionConfig;
}
namespace Game::GameWorld {
class Building;
}
namespace Game::UI::Windows::Missions {
class MissionsWindow;
}

namespace Game::Handlers {

/// Takes the player from a mission to the room or the item that it is about.
class MissionSolveHandler final : public Engine::Component {
public:
    struct Setup {
        const UI::Windows::Missions::MissionsWindow& MissionsWindow;
        const GameWorld::Building& Building;
    };
    explicit MissionSolveHandler(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override;
    void Solve(const Data::Configs::MissionConfig& mission) const;

    Setup _setup;
};

} // namespace Game::Handlers
