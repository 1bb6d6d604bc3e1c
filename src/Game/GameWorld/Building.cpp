/*
 * Binds the scene's rooms to the saved game and sets up what depends on their state. World binds
 * the building first and loads the visitors only after the initializer reports that it has
 * finished. CorridorOpener and ServedVisitorsHandler read the room states that Building::Init
 * hands out.
 */
#include "Game/GameWorld/Building.h"

#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Binding.h"
#include "Game/GameWorld/BuildingInterior.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Visitors/VisitorSupply.h"
#include "Zelt/Initialization/Initializer.h"

#include <algorithm>

namespace Game::GameWorld {

using Core::World::WorldState;
using Rooms::Common::Room;

void Building::Init(Core::World::BuildingState& buildingState) {
    for (Room* room : _totalRooms) {
        room->Init(StateOf(buildingState.Rooms, room->Id(), room->Owner()));
    }
}

Room* Building::TryGetRoomById(int roomId) const {
    const auto found = std::ranges::find(_totalRooms, roomId, &Room::Id);
    return found != _totalRooms.end() ? *found : nullptr;
}

void World::Init() {
    _setup.Building.Init(WorldState::Instance().Building);
    _waiting = Zelt::Initialization::Initializer::Initialized().Subscribe([this] {
        // Dropping the subscription first makes the load a one-time step.
        _waiting.Reset();
        _setup.VisitorLoader.Load(WorldState::Instance());
    });
}

void CorridorOpener::Init() {
    _waiting = Interaction::WhenOpen(_setup.TargetRoom.State(), [&corridor = _setup.CorridorRoom.State()] {
        // A corridor that is already open, as after a reload, must not be upgraded a second time.
        if (!corridor.IsOpen()) {
            corridor.Improvement.Upgrade.Level.Upgrade(1);
        }
    });
}

void ServedVisitorsHandler::OnCreate() {
    auto& reputation = Core::World::GameCurrency::Instance().Reputation;
    for (const Room* room : _totalRooms) {
        // The profit type is read once, here, so rooms of other types get no listener.
        if (room->State().Content.ProfitType == Data::ImprovedBonusType::ServiceProfit) {
            ListenForLife(room->ServiceGroup().VisitorLeft, [&reputation] { reputation.Add(1); });
        }
    }
}

} // namespace Game::GameWorld
