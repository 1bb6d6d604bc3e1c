/*
 * Seats visitors at the points of a place and adds up the capacity of the open places. A place
 * offers a visitor to its points through TryAdmit; busy changes and departures come back from the
 * points as events, from which the place refreshes its own flag and passes the departure on. Init
 * comes first, as it opens the points, subscribes to them and ties the place's opening to the
 * improved state.
 */
#include "Game/Interaction/InteractionPlace.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Object.h"
#include "Game/Improved/ImprovedState.h"
#include "Game/Visitors/Visitor.h"

#include <algorithm>

namespace Game::Interaction {

namespace Common {

Visitor* IVisitorAdditive::TryGetVisitor() {
    throw Engine::Error("Taking a visitor out of this kind of place is not implemented");
}

bool InteractionPoint::TryLoadVisitor(Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    // The busy check comes before this because a refusal has to leave the visitor where it stood.
    visitor.Movement().SetPosition(Owner(), true);
    return TryAddVisitor(visitor);
}

bool InteractionPoint::TryHold(Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    _visitor = &visitor;
    SetBusy(true);
    return true;
}

void InteractionPoint::OnVisitorFreed(bool isSelfLeave) {
    // _visitor is dereferenced, so this may run only while a visitor is held.
    VisitorLeft.Raise(*_visitor, isSelfLeave);
    _visitor = nullptr;
    SetBusy(false);
}

InteractionPlace::InteractionPlace(Setup setup)
    : _points(std::move(setup.InteractionPoints)), _id(setup.Id), _placeCount(setup.PlaceCount) {}

void InteractionPlace::Init(Improved::ImprovedState& improvedState) {
    _improvedState = &improvedState;
    for (InteractionPoint* point : _points) {
        point->Init();
        ListenForLife(point->BusyChanged, [this] { RefreshBusy(); });
        ListenForLife(point->VisitorLeft,
                      [this](Visitor& visitor, bool isSelfLeave) { OnVisitorFreed(visitor, isSelfLeave); });
    }
    // Done before the opening is hooked up, since WhenOpen may open the place at once and its
    // listeners should find the busy flag right.
    RefreshBusy();
    _opening = WhenOpen(improvedState, [this] { Open(); });
}

bool InteractionPlace::TryAdmit(Visitor& visitor, Admission admission) {
    // any_of stops at the first point that accepts, so no second point is offered the same
    // visitor.
    return IsFree() &&
           std::ranges::any_of(_points, [&](IVisitorAdditive* point) { return (point->*admission)(visitor); });
}

void InteractionPlace::RefreshBusy() {
    // all_of is true for an empty list, so a place without points counts as busy and is never
    // free.
    SetBusy(std::ranges::all_of(_points, &InteractionPoint::IsBusy));
}

} // namespace Common

InteractionPlaceCounter::InteractionPlaceCounter(std::vector<Common::IInteractionPlace*> collection)
    : _collection(std::move(collection)) {
    for (const auto* place : _collection) {
        _following += place->OpenChanged.Subscribe([this] { Recalculate(); });
    }
    // The subscriptions tell only of later openings, so places that are open already are counted
    // here.
    Recalculate();
}

void InteractionPlaceCounter::Recalculate() {
    int capacity = 0;
    for (const auto* place : _collection) {
        capacity += place->IsOpen() ? place->PlaceCount() : 0;
    }
    Assign(capacity);
}

} // namespace Game::Interaction
