/*
 * Runs one queue with a timer. When the queue raises Reached, Serve starts the timer or, in
 * instant mode, frees the visitor at once; otherwise the timer's Stopped event does the freeing. A
 * freed visitor comes back through OnServed, which announces the service and then releases the
 * visitor, directly or by way of the output point.
 */
#include "Game/GameWorld/Service/ServicePlace.h"

#include "Game/Core/World/Rooms/ServiceState.h"
#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Visitors/VisitorQueue.h"

namespace Game::GameWorld::Service {

using Core::World::Rooms::Service::ServicePlaceState;

void ServicePlace::Init(ServicePlaceState& improvedState) {
    _improvedState = &improvedState;
    ListenForLife(_setup.Queue.Reached, [this] { Serve(); });
    ListenForLife(_setup.Queue.VisitorFreed, [this](Visitor& visitor) { OnServed(visitor); });
    ListenForLife(_setup.Queue.VisitorCountValueChanged, [this](int count) { _improvedState->VisitorCount = count; });
    ListenForLife(improvedState.Timer.Stopped, [this] { _setup.Queue.ToFree(); });
    if (_setup.OutputPoint != nullptr) {
        ListenForLife(_setup.OutputPoint->VisitorFreed,
                      [this](Visitor& visitor, bool isSelfLeave) { VisitorFreed.Raise(visitor, isSelfLeave); });
    }

    SetOpen(improvedState.IsOpen());
    // This listener can open the place but not close it.
    ListenForLife(improvedState.OpenChanged, [this] { SetOpen(true); });

    ListenForLife(ServicePlaceState::InstantSerivceChanged(),
                  [this](bool isInstant) { OnInstantServiceChanged(isInstant); });
    // The mode may be on already, and the event tells only of later changes. This must follow the
    // Stopped listener above, which acts on the end of a restored timer.
    OnInstantServiceChanged(ServicePlaceState::IsInstantService());
}

Improved::ImprovedState& ServicePlace::ImprovedState() const {
    return *_improvedState;
}

Zelt::Time::Timer::ITimer& ServicePlace::Timer() {
    return _improvedState->Timer;
}

int ServicePlace::VisitorCount() const {
    return _setup.Queue.VisitorCount();
}

int ServicePlace::GetFreePlacesCount() const {
    // A closed place offers nothing, however empty its queue is.
    return IsOpen() ? _setup.Queue.GetFreePointCount() : 0;
}

bool ServicePlace::TryAddVisitor(Visitor& visitor) {
    return IsOpen() && _setup.Queue.TryAddVisitor(visitor);
}

bool ServicePlace::TryLoadVisitor(Visitor& visitor) {
    return IsOpen() && _setup.Queue.TryLoadVisitor(visitor);
}

void ServicePlace::Serve() {
    if (ServicePlaceState::IsInstantService()) {
        _setup.Queue.ToFree();
    } else if (!Timer().IsActive()) {
        // A timer that runs already is a service restored from the save.
        _improvedState->Timer.Start(_improvedState->Bonus.Value());
    }
}

void ServicePlace::OnServed(Visitor& visitor) {
    // Raised before the visitor is released, so a room can take payment before it sends the
    // visitor on.
    Serviced.Raise(visitor, true);
    if (_setup.OutputPoint != nullptr) {
        _setup.OutputPoint->TryAddVisitor(visitor);
    } else {
        VisitorFreed.Raise(visitor, true);
    }
}

// Switching the mode off needs no action, as Serve checks the mode each time it runs.
void ServicePlace::OnInstantServiceChanged(bool isInstant) {
    if (isInstant) {
        Timer().Stop();
    }
}

} // namespace Game::GameWorld::Service
