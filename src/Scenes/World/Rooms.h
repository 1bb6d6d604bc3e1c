#pragma once

#include "Scenes/World/Scenery.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}
namespace Game::GameWorld::Service {
class ServicePlace;
}
namespace Game::Improved {
class IImprovedStateIncludable;
}
namespace Game::Interaction::Common {
class IInteractionPlace;
}
namespace Game::Particles {
class MoneyParticle;
}

namespace Scenes::World {

/// An improvable item: what is seen of it, and the component that knows its state once the world has been bound.
template <class Component>
struct BuiltItem {
    ItemScenery Scenery;
    Component& Place;
};

struct BuiltRoom {
    const RoomPlan& Plan;
    /// Always active. It carries the room and its opener.
    Engine::Object& Root;
    /// Active while the room is open. The items' scenery lies within it.
    Engine::Object& Interior;
    Engine::Object& Construction;
    Game::GameWorld::Rooms::Common::Room& Room;
    BuiltItem<Game::Improved::IImprovedStateIncludable> Improvement;
    /// Both in the plan's order.
    std::vector<BuiltItem<Game::GameWorld::Service::ServicePlace>> ServicePlaces;
    std::vector<BuiltItem<Game::Interaction::Common::IInteractionPlace>> Contents;
};

/// A room of the plan's kind, with its scenery and all the places that its visitors use.
BuiltRoom BuildRoom(Engine::Object& parent, const FloorPlan& plan, const RoomPlan& room);

/// A new child from which coins can burst.
Game::Particles::MoneyParticle& AddCoinBurst(Engine::Object& parent, Engine::Vector3 position);

} // namespace Scenes::World
