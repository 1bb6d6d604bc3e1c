/*
 * Ties a visitor to the shared state of its kind on creation, and returns it to its pool at the
 * trip's end.
 */
#include "Game/Visitors/Visitor.h"

#include "Engine/Core/Error.h"
#include "Engine/World/ObjectPool.h"
#include "Game/Core/World/BuildingState.h"

#include <algorithm>

namespace Game::Visitors::Common {

bool VisitedRooms::Contains(int roomId) const {
    return std::ranges::find(_ids, roomId) != _ids.end();
}

void PointCounter::SetCountVisitsTarget(int target, int current) {
    _target = target;
    _current = current;
}

void Visitor::OnCreate() {
    _state = Core::World::BuildingState::Instance().Visitors.GetItem(Id());
    if (_state == nullptr) {
        throw Engine::Error("\"{}\" is of visitor kind {}, which has no configuration", Owner().Path(), Id());
    }
}

void Visitor::Destroy() {
    // Movement is stopped and the visited rooms are forgotten before Return, since a pool hands
    // the same object out again.
    Movement().Stop();
    Info.VisitedRooms.Clear();
    Info.IsCorridorVisited = false;
    Owner().FindInParents<Engine::ObjectPool>()->Return(Owner());
}

} // namespace Game::Visitors::Common
