/*
 * Moves visitors through the building by events. A room's release or refusal goes up as
 * VisitorFreed, and BuildingInterior answers it by offering the visitor to the ordinary rooms,
 * then to the corridors, and otherwise lets it out. The answer runs inside the raise, so these
 * calls nest, and _refusals serves as their stack.
 */
#include "Game/GameWorld/BuildingInterior.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Visitors/Visitor.h"
#include "Zelt/Common/Extensions/ListExtension.h"

#include <algorithm>

namespace Game::GameWorld {

using Rooms::Common::Room;

void RoutedRooms::OnCreate() {
    for (const Room* room : _rooms) {
        ListenForLife(room->VisitorFreed,
                      [this](Visitor& visitor, bool isSelfLeave) { VisitorFreed.Raise(visitor, isSelfLeave); });
        ListenForLife(room->VisitorEntered, [this, room](Visitor& visitor, bool isEntered) {
            if (!isEntered) {
                _refusals.emplace_back(room, &visitor);
                VisitorFreed.Raise(visitor, true);
                // Nested refusals pop their own entries before the raise returns, so the last
                // entry is again the one added above.
                _refusals.pop_back();
            }
        });
    }
}

bool RoutedRooms::TryAddVisitor(Visitor& visitor) {
    Zelt::Common::Extensions::Shuffle(_rooms);
    const auto hasRefused = [&](const Room* room) {
        return std::ranges::count(_refusals, Refusal(room, &visitor)) > 0;
    };
    // Of a copy, since merely asking whether a room is free can release waiting visitors, whose routing shuffles.
    return std::ranges::any_of(std::vector(_rooms), [&](Room* room) {
        // TryAddVisitor stands last because it acts and the checks before it only filter. The
        // search ends at the first room that accepts.
        return room->State().IsOpen() && Suits(*room, visitor) && !hasRefused(room) && room->TryAddVisitor(visitor);
    });
}

bool BuildingRooms::Suits(const Room& room, const Visitor& visitor) const {
    return !visitor.Info.VisitedRooms.Contains(room.Id());
}

void CorridorRooms::OnCreate() {
    // Without the base call no corridor room's events would be passed on.
    RoutedRooms::OnCreate();
    for (Room* room : *this) {
        room->ServeAsCorridor();
    }
}

void BuildingInterior::OnCreate() {
    ListenForLife(_rooms.VisitorFreed, [this](Visitor& visitor, bool) { RouteOn(visitor); });
    ListenForLife(_corridorRooms.VisitorFreed, [this](Visitor& visitor, bool) {
        // Set before routing, so that RouteOn skips the corridors this time. Entering an ordinary
        // room makes them available again.
        visitor.Info.IsCorridorVisited = true;
        RouteOn(visitor);
    });
}

bool BuildingInterior::TryAddVisitor(Visitor& visitor) {
    return _rooms.TryAddVisitor(visitor) || _corridorRooms.TryAddVisitor(visitor);
}

void BuildingInterior::RouteOn(Visitor& visitor) {
    // A visitor whose list is full is not offered a corridor either, but leaves at once.
    if (!visitor.Info.VisitedRooms.IsFull()) {
        if (_rooms.TryAddVisitor(visitor)) {
            visitor.Info.IsCorridorVisited = false;
            return;
        }
        if (!visitor.Info.IsCorridorVisited && _corridorRooms.TryAddVisitor(visitor)) {
            return;
        }
    }
    VisitorFreed.Raise(visitor, false);
}

} // namespace Game::GameWorld
