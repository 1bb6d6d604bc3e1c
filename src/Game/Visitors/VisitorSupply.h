#pragma once

#include "Engine/World/ObjectPool.h"
#include "Game/Delegates.h"
#include "Zelt/Common/Values/Values.h"
#include "Zelt/Initialization/Initiation.h"

#include <vector>

namespace Game::Core::World {
class WorldState;
}
namespace Game::GameWorld {
class Building;
namespace Rooms::Common {
class Room;
}
} // namespace Game::GameWorld
namespace Game::Ways {
class SingleWayPoint;
class WayToBuilding;
} // namespace Game::Ways

namespace Game::Visitors {

/// Builds an object with a Visitor of the kind with that id.
struct VisitorTemplate : Engine::ObjectTemplate {
    int Id = 0;
};

/// Takes visitors of the open kinds from the pool.
class VisitorCreator final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        std::vector<VisitorTemplate> Templates;
        Engine::ObjectPool& ParentVisitors;
    };
    explicit VisitorCreator(Setup setup) : _setup(std::move(setup)) {}

    void Init() override;

    /// Every open kind is equally likely. An Error if none is open.
    Visitor& GetRandom(Engine::Vector3 position);
    /// At the pool's own position.
    Visitor& GetRandom();

private:
    Setup _setup;
    std::vector<const VisitorTemplate*> _available;
    Engine::Subscription _waiting;
};

/// How many more visitors the open rooms can take. A room's share is looked at when the room opens and whenever a
/// visitor leaves it, but not when one enters.
class VisitorFlow final : public Engine::Component, public Zelt::Common::Values::Stored<int> {
public:
    struct Setup {
        const GameWorld::Building& Building;
    };
    explicit VisitorFlow(Setup setup) : _building(setup.Building) {}

private:
    struct RoomFreePlaces {
        const GameWorld::Rooms::Common::Room* Room = nullptr;
        int Value = 0;
    };

    void OnCreate() override;
    void Recompute(RoomFreePlaces& share);

    const GameWorld::Building& _building;
    std::vector<RoomFreePlaces> _shares;
    Engine::Subscription _waiting;
};

/// Fills the street once start-up has finished, and then sends one visitor after another, faster the greater the flow.
class VisitorSender final : public Engine::Component {
public:
    struct Setup {
        const Zelt::Common::Values::IValue<int>& Flow;
        Ways::WayToBuilding& WayToBuilding;
        Visitors::VisitorCreator& VisitorCreator;
        /// For the first group, in the order they are used.
        std::vector<Ways::SingleWayPoint*> LoadPoints;
    };
    explicit VisitorSender(Setup setup) : _setup(std::move(setup)) {}

    /// The seconds between two visitors.
    float GetPauseTime() const;

private:
    void OnCreate() override;
    void PlaceFirstGroup();
    Engine::Task<void> Send();

    Setup _setup;
    Engine::Subscription _waiting;
};

/// Visitors are not saved, only counted. This makes as many anew for each queue and content as still fit there.
class VisitorLoader final : public Engine::Component {
public:
    struct Setup {
        Visitors::VisitorCreator& VisitorCreator;
        const GameWorld::Building& Building;
    };
    explicit VisitorLoader(Setup setup) : _setup(setup) {}

    void Load(Core::World::WorldState& state);

private:
    template <class Host>
    void Refill(const GameWorld::Rooms::Common::Room& room, Host& host, int count);

    Setup _setup;
};

} // namespace Game::Visitors
