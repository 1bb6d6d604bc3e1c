#pragma once

#include "Game/Ways/Ways.h"

namespace Game::GameWorld {
class BuildingInterior;
}

namespace Game::Ways {

/// The street. It walks visitors to the door and away from it, and ends their trip at either end.
class WayToBuilding final : public Engine::Component {
public:
    /// No list is empty.
    struct Setup {
        GameWorld::BuildingInterior& BuildingInterior;
        /// From that end of the street to the door.
        std::vector<Common::Way*> LeftIntoWays;
        std::vector<Common::Way*> RightIntoWays;
        /// Towards that end of the street.
        std::vector<Common::Way*> LeftOutWays;
        std::vector<Common::Way*> RightOutWays;
    };
    explicit WayToBuilding(Setup setup) : _setup(std::move(setup)) {}

    /// Puts the visitor at a random end of the street, on its way to the door.
    void AddVisitor(Visitor& customer);
    /// Sends the visitor from where it stands to a random end of the street.
    void AddOutVisitor(Visitor& visitor);

private:
    void OnCreate() override;
    void ListenToSide(const std::vector<Common::Way*>& intoWays, const std::vector<Common::Way*>& waysPast);

    Setup _setup;
};

} // namespace Game::Ways
