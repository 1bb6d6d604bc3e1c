/*
 * Hands each part of a room its share of the saved state and lets visitors in through the
 * entrance.
 */
#include "Game/GameWorld/Rooms/Room.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Visitors/Visitor.h"

namespace Game::GameWorld::Rooms::Common {

void Room::Init(Core::World::Rooms::RoomState& state) {
    _state = &state;
    Improvement().Init(state.Improvement);
    ServiceGroup().Init(state.Service);
    Content().Init(state.Content);
    // Comes last, so that each kind of room connects its stages when they are all bound.
    Wire();
}

bool Room::TryAddVisitor(Visitor& visitor) {
    // A room that is not free never reaches the entrance.
    return IsFree() && Entrance().TryAddVisitor(visitor);
}

void Room::RecordVisit(Visitor& visitor) const {
    if (!_isCorridor) {
        visitor.Info.VisitedRooms.Add(Id());
    }
}

} // namespace Game::GameWorld::Rooms::Common
