/*
 * Leads visitors along chains of points. A point reports an arrival with its id, and the way uses
 * that id to send the visitor to the next point, to the next way or out through its own event.
 * This works only while the ids match the order of the points.
 */
#include "Game/Ways/Ways.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Game/Visitors/Visitor.h"

#include <algorithm>

namespace Game::Ways {

namespace Common {

void WayPoint::OnCreate() {
    ListenForLife(_actionGroup.VisitorFreed, [this](Visitor& visitor) { VisitorFreed.Raise(_id, visitor); });
}

void WayPoint::AddVisitor(Visitor& visitor) {
    _actionGroup.Add(visitor, Owner().Position());
}

void Way::OnCreate() {
    for (const WayPoint* point : _points) {
        ListenForLife(point->VisitorFreed, [this](int id, Visitor& visitor) { OnVisitorFreed(id, visitor); });
    }
}

// Returns the point's own id, not the position found; the search only checks that the point
// belongs to this way.
int Way::GetIndex(const WayPoint* point) const {
    if (point == nullptr) {
        return 0;
    }
    if (std::ranges::find(_points, point) == _points.end()) {
        Engine::Log::Warning("Point can not be null ({})", Owner().Path());
        return 0;
    }
    return point->Id();
}

} // namespace Common

SingleWay::SingleWay(Setup setup)
    : Way(std::move(setup.Points)), _nextWay(setup.NextWay), _nextWayPoint(setup.NextWayPoint) {}

void SingleWay::AddVisitor(Visitor& visitor, const Common::WayPoint* point) {
    _points[GetIndex(point)]->AddVisitor(visitor);
}

// With three points, id 0 leads to point 1, and id 2 ends the way. A way with a next one does not
// raise VisitorFreed, so listen to the last of the chain.
void SingleWay::OnVisitorFreed(int id, Visitor& visitor) {
    if (id + 1 != std::ssize(_points)) {
        _points[id + 1]->AddVisitor(visitor);
    } else if (_nextWay != nullptr) {
        _nextWay->AddVisitor(visitor, _nextWayPoint);
    } else {
        VisitorFreed.Raise(visitor);
    }
}

void SingleWayPoint::LoadVisitor(Visitor& visitor) {
    // Must come before joining the way, so that the visitor walks to the next point from this
    // spot.
    visitor.Movement().SetPosition(Owner(), true);
    _setup.NextWay.AddVisitor(visitor, &_setup.NextWayPoint);
}

} // namespace Game::Ways
