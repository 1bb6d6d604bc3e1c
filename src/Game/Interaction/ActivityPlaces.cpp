/*
 * Runs the stay of a visitor at a point: TryHold claims the point, an approach or an input point
 * walks the visitor there, and OnVisitorFreed ends the stay. The flag passed to OnVisitorFreed is
 * true when the visitor finished by itself and false when it was taken out. Places pick a point
 * and leave the stay to it.
 */
#include "Game/Interaction/ActivityPlaces.h"

#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Visitors/Visitor.h"
#include "Zelt/Common/Extensions/Extension.h"
#include "Zelt/Common/Extensions/ListExtension.h"

#include <algorithm>

namespace Game::Interaction {

using Zelt::Common::Extensions::GetRandom;

namespace Wait {

bool WaitPoint::TryAddVisitor(Visitor& visitor) {
    if (!TryHold(visitor)) {
        return false;
    }
    _approach.Begin(visitor, Owner());
    return true;
}

Visitor* WaitPoint::TryGetVisitor() {
    Visitor* visitor = _visitor;
    if (visitor != nullptr) {
        // The visitor may still be walking here, so the approach is cancelled before it is handed
        // over.
        _approach.Cancel(*visitor);
        OnVisitorFreed(false);
    }
    return visitor;
}

void WaitPlace::OnCreate() {
    for (WaitPoint* point : _points) {
        point->Init();
        ListenForLife(point->VisitorLeft,
                      [this](Visitor& visitor, bool isSelfLeave) { VisitorLeft.Raise(visitor, isSelfLeave); });
    }
}

// The admission is a pointer to a member function, so one choice of point serves whichever way of
// admitting the caller passes.
bool WaitPlace::TryAdmit(Visitor& visitor, Common::Admission admission) {
    IVisitorAdditive* point = _points.TryGetRandomFreePoint();
    return point != nullptr && (point->*admission)(visitor);
}

Visitor* WaitPlace::TryGetVisitor() {
    WaitPoint* point = _points.TryGetOccupiedPoint();
    return point != nullptr ? point->TryGetVisitor() : nullptr;
}

} // namespace Wait

namespace Rest {

void RestPoint::Init() {
    InteractionPoint::Init();
    // A false flag means that the visitor was taken out on its way, so the seat held for it is
    // freed without anyone sitting down.
    ListenForLife(_setup.InputPoint.VisitorFreed, [this](Visitor&, bool hasArrived) {
        if (hasArrived) {
            SitDown();
        } else {
            OnVisitorFreed(false);
        }
    });
}

bool RestPoint::TryAddVisitor(Visitor& visitor) {
    if (!TryHold(visitor)) {
        return false;
    }
    _setup.InputPoint.TryAddVisitor(visitor);
    return true;
}

// Skips the input point: a loaded visitor is put straight on the seat, with a newly drawn rest
// time.
bool RestPoint::TryLoadVisitor(Visitor& visitor) {
    if (!TryHold(visitor)) {
        return false;
    }
    SitDown();
    return true;
}

Visitor* RestPoint::TryGetVisitor() {
    // Still on its way. The input point raises VisitorFreed with false, and the listener from Init
    // then frees this seat.
    if (_setup.InputPoint.IsBusy()) {
        return _setup.InputPoint.TryGetVisitor();
    }
    Visitor* visitor = _visitor;
    if (visitor != nullptr) {
        GetUp(false);
    }
    return visitor;
}

void RestPoint::SitDown() {
    _visitor->Movement().SetPosition(_setup.RestPoint, false);
    if (!_setup.IsInfiniteTime) {
        _timer.Start(GetRandom(_setup.RestTime));
        _resting = _timer.Stopped.Subscribe([this] { GetUp(true); });
    }
}

void RestPoint::GetUp(bool isSelfLeave) {
    // Dropped before the timer stops, so that a Stopped raised by Stop cannot call GetUp a second
    // time.
    _resting.Reset();
    _timer.Stop();
    _visitor->Movement().SetPosition(_setup.OutputPoint, true);
    OnVisitorFreed(isSelfLeave);
}

bool RestPlace::TryAdmit(Visitor& visitor, Common::Admission admission) {
    // The order of the points decides who is chosen, so shuffling them makes the seat random. A
    // full place is left as it is.
    if (IsFree()) {
        Zelt::Common::Extensions::Shuffle(_points);
    }
    return InteractionPlace::TryAdmit(visitor, admission);
}

Visitor* RestPlace::TryGetVisitor() {
    const auto taken = std::ranges::find_if(_points, [](auto* point) { return point->IsOpen() && point->IsBusy(); });
    return taken != _points.end() ? (*taken)->TryGetVisitor() : nullptr;
}

} // namespace Rest

namespace Inspection {

// The approach starts the timer and the timer frees the visitor, so the stay is counted from
// arrival, not from admission.
void InspectionPoint::Init() {
    InteractionPoint::Init();
    ListenForLife(_approach.Completed, [this] { _timer.Start(GetRandom(_inspectionTime)); });
    ListenForLife(_timer.Stopped, [this] { OnVisitorFreed(true); });
}

bool InspectionPoint::TryAddVisitor(Visitor& visitor) {
    if (!TryHold(visitor)) {
        return false;
    }
    _approach.Begin(visitor, Owner());
    return true;
}

} // namespace Inspection

} // namespace Game::Interaction
