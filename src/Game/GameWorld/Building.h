#pragma once

#include "Game/GameWorld/Rooms/Room.h"
#include "Zelt/Initialization/Initiation.h"

#include <vector>

namespace Game::Core::World {
class BuildingState;
}
namespace Game::Visitors {
class VisitorLoader;
}

namespace Game::GameWorld {

class BuildingRooms;

/// Every room of the scene, corridors included.
class Building final : public Engine::Component {
public:
    struct Setup {
        std::vector<Rooms::Common::Room*> TotalRooms;
    };
    explicit Building(Setup setup) : _totalRooms(std::move(setup.TotalRooms)) {}

    /// Binds each room to the state with its id.
    void Init(Core::World::BuildingState& buildingState);

    auto begin() const { return _totalRooms.begin(); }
    auto end() const { return _totalRooms.end(); }
    /// Null if there is no such room.
    Rooms::Common::Room* TryGetRoomById(int roomId) const;

private:
    std::vector<Rooms::Common::Room*> _totalRooms;
};

/// Binds the building to the saved game, and brings the saved visitors back once start-up has finished.
class World final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        GameWorld::Building& Building;
        Visitors::VisitorLoader& VisitorLoader;
    };
    explicit World(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    Setup _setup;
    Engine::Subscription _waiting;
};

/// Opens a corridor, free of charge, with the room that it leads to.
class CorridorOpener final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        const Rooms::Common::Room& CorridorRoom;
        const Rooms::Common::Room& TargetRoom;
    };
    explicit CorridorOpener(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    Setup _setup;
    Engine::Subscription _waiting;
};

/// Adds one reputation for every visitor served in a room that earns per service.
class ServedVisitorsHandler final : public Engine::Component {
public:
    struct Setup {
        const BuildingRooms& TotalRooms;
    };
    explicit ServedVisitorsHandler(Setup setup) : _totalRooms(setup.TotalRooms) {}

private:
    void OnCreate() override;

    const BuildingRooms& _totalRooms;
};

} // namespace Game::GameWorld
