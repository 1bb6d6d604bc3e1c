/*
 * Spreads visitors over the places of a room and passes them on when they are done. A free place
 * picked at random admits the visitor through a member pointer, so adding and loading share one
 * path. When a place lets go, its VisitorLeft event leads either to another place or group, or to
 * the content's own VisitorLeft. The counts that change along the way are copied to the saved
 * state.
 */
#include "Game/GameWorld/Rooms/RoomContent.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Binding.h"
#include "Game/Visitors/Visitor.h"
#include "Zelt/Common/Extensions/Extension.h"
#include "Zelt/Common/Extensions/ListExtension.h"

#include <algorithm>

namespace Game::World::Rooms::Content {

namespace {

using Core::World::Rooms::Content::RoomContentState;
using Interaction::Common::Admission;
using Interaction::Common::IInteractionPlace;
using Interaction::Common::IVisitorAdditive;
using Zelt::Common::Extensions::GetRandom;
using Zelt::Common::Extensions::Shuffle;

bool IsAnyFree(const Places& places) {
    return std::ranges::any_of(places, &IInteractionPlace::IsFree);
}

/// One of the places must be free.
IVisitorAdditive& RandomFreePlace(Places& places) {
    // Reorders the caller's own list, so no code may rely on the order of the places. With none
    // free, the search would return the end, which must not be dereferenced.
    Shuffle(places);
    return **std::ranges::find_if(places, &IInteractionPlace::IsFree);
}

} // namespace

void RoomContent::Init(RoomContentState& state) {
    _state = &state;
    for (IInteractionPlace* place : _places) {
        place->Init(GameWorld::StateOf(state, place->Id(), Owner()));
    }
}

bool RoomContent::IsFree() const {
    return GetFreePlaceCount() > 0 && IsAnyFree(_places);
}

void RoomContent::SetVisitorCount(int count) {
    _state->VisitorCount = _visitorCount = count;
}

void StandartRoomContent::Init(RoomContentState& state) {
    RoomContent::Init(state);
    for (const IInteractionPlace* place : _places) {
        ListenForLife(place->VisitorLeft,
                      [this](Visitor& visitor, bool isSelfLeave) { OnPlaceLeft(visitor, isSelfLeave); });
    }
}

int StandartRoomContent::GetFreePlaceCount() const {
    // With a capacity of 3 and 4 visitors held, the base gives -1, which is reported as 0.
    return std::max(RoomContent::GetFreePlaceCount(), 0);
}

bool StandartRoomContent::TryAdmit(Visitor& visitor, Admission admission) {
    // IsFree comes first, as RandomFreePlace needs a free place to find.
    if (!IsFree() || !(RandomFreePlace(_places).*admission)(visitor)) {
        return false;
    }
    visitor.Info.RoomContentPoints.SetCountVisitsTarget(GetRandom(_countPlacesToVisit), 0);
    SetVisitorCount(VisitorCount() + 1);
    return true;
}

// The visitor stays in the count while it moves between places. With a target of 3, the first two
// departures look for another place and the third releases it. RandomFreePlace is reached only if
// IsFree held, since the first branch takes the full case.
void StandartRoomContent::OnPlaceLeft(Visitor& visitor, bool isSelfLeave) {
    auto& placesUsed = visitor.Info.RoomContentPoints;
    placesUsed.Add();
    if (!placesUsed.IsCompleted() && !IsFree()) {
        ReleaseCustomer(visitor, true);
    } else if (placesUsed.IsCompleted() || !RandomFreePlace(_places).TryAddVisitor(visitor)) {
        ReleaseCustomer(visitor, isSelfLeave);
    }
}

void StandartRoomContent::ReleaseCustomer(Visitor& visitor, bool isSelfLeave) {
    // Lowered before the event, so listeners already find the visitor gone from the count.
    SetVisitorCount(VisitorCount() - 1);
    VisitorLeft.Raise(visitor, isSelfLeave);
}

void RoomContentGroup::OnCreate() {
    for (const IInteractionPlace* place : _places) {
        ListenForLife(place->VisitorLeft, [this](Visitor& visitor, bool isSelfLeave) {
            VisitorCount.Set(VisitorCount.Value() - 1);
            VisitorLeft.Raise(visitor, isSelfLeave);
        });
    }
}

bool RoomContentGroup::IsFree() const {
    return IsAnyFree(_places);
}

bool RoomContentGroup::TryAdmit(Visitor& visitor, Admission admission) {
    if (!IsFree() || !(RandomFreePlace(_places).*admission)(visitor)) {
        return false;
    }
    VisitorCount.Set(VisitorCount.Value() + 1);
    return true;
}

Visitor* RoomContentGroup::TryGetVisitor() {
    Shuffle(_places);
    for (IInteractionPlace* place : _places) {
        // A closed place is passed over without being asked.
        if (Visitor* visitor = place->IsOpen() ? place->TryGetVisitor() : nullptr) {
            return visitor;
        }
    }
    return nullptr;
}

void WaitingRoomContent::Init(RoomContentState& state) {
    RoomContent::Init(state);
    // The total is rebuilt from both groups, so a move from the additional group to the main one
    // takes it from 3 to 2 and back to 3.
    const auto recount = [this] { SetVisitorCount(_main.VisitorCount.Value() + _additional.VisitorCount.Value()); };
    ListenForLife(_main.VisitorCount.ValueChanged, recount);
    ListenForLife(_additional.VisitorCount.ValueChanged, recount);
    ListenForLife(_main.VisitorLeft,
                  [this](Visitor& visitor, bool isSelfLeave) { VisitorLeft.Raise(visitor, isSelfLeave); });
    ListenForLife(_additional.VisitorLeft, [this](Visitor& visitor, bool isSelfLeave) {
        if (!_main.TryAddVisitor(visitor)) {
            VisitorLeft.Raise(visitor, isSelfLeave);
        }
    });
}

bool WaitingRoomContent::TryLoadVisitor(Visitor& visitor) {
    return RoomContent::TryLoadVisitor(visitor) || (IsFree() && _additional.TryLoadVisitor(visitor));
}

RoomContentGroup* WaitingRoomContent::TryGetFreeGroup() const {
    // A draw of 200 or less means the additional group if it has room, otherwise the main one.
    // From 201 on, the main group is the only choice.
    const bool drawsAdditional = GetRandom(Engine::Vector2Int{1, 1000}) <= 200;
    RoomContentGroup& group = drawsAdditional && _additional.IsFree() ? _additional : _main;
    return group.IsFree() ? &group : nullptr;
}

bool WaitingRoomContent::TryAdmit(Visitor& visitor, Admission admission) {
    IVisitorAdditive* group = IsFree() ? TryGetFreeGroup() : nullptr;
    // No count is set here, since a change in the group's own VisitorCount triggers the recount.
    return group != nullptr && (group->*admission)(visitor);
}

} // namespace Game::World::Rooms::Content
