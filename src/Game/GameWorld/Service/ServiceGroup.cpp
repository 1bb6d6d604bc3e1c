/*
 * Takes visitors into a shared gathering place and sends each one, when it comes out, to the
 * shortest open queue. Working out the free count also sets the busy flag, so the calls that
 * ignore the result are there to refresh that flag.
 */
#include "Game/GameWorld/Service/ServiceGroup.h"

#include "Engine/Scene/Object.h"
#include "Game/Core/World/Rooms/ServiceState.h"
#include "Game/GameWorld/Binding.h"
#include "Game/Interaction/GatheringPlaces.h"

#include <algorithm>

namespace Game::GameWorld::Service {

void ServiceGroup::Init(Core::World::Rooms::Service::ServiceState& state) {
    ListenForLife(_setup.GatheringPlace.VisitorFreed, [this](Visitor& visitor, bool) {
        if (ServicePlace* place = ChoosePlace()) {
            place->TryAddVisitor(visitor);
        } else {
            VisitorEntered.Raise(visitor, false);
        }
    });
    for (ServicePlace* place : *this) {
        place->Init(StateOf(state, place->Id(), place->Owner()));
        ListenForLife(place->VisitorFreed, [this](Visitor& visitor, bool isSelfLeave) {
            GetFreePlacesCount();
            VisitorLeft.Raise(visitor, isSelfLeave);
        });
        ListenForLife(place->OpenChanged, [this] { GetFreePlacesCount(); });
    }
    // Catches up with places that opened during their Init, before their events were listened to.
    GetFreePlacesCount();
}

ServicePlace* ServiceGroup::GetServicePlace(int id) const {
    const auto found = std::ranges::find(*this, id, &ServicePlace::Id);
    return found != end() ? *found : nullptr;
}

int ServiceGroup::GetFreePlacesCount() {
    // Starts below zero by the number gathering: with 2 of them and places offering 3 and 1, the
    // count is 2.
    int count = -_setup.GatheringPlace.VisitorCount();
    for (const ServicePlace* place : *this) {
        count += place->GetFreePlacesCount();
    }
    SetBusy(count <= 0);
    return count;
}

bool ServiceGroup::TryAddVisitor(Visitor& visitor) {
    if (GetFreePlacesCount() <= 0) {
        return false;
    }
    _setup.GatheringPlace.TryAddVisitor(visitor);
    GetFreePlacesCount();
    return true;
}

bool ServiceGroup::TryLoadVisitor(Visitor& visitor) {
    // A loaded visitor goes straight to a queue, without gathering first.
    ServicePlace* place = ChoosePlace();
    return place != nullptr && place->TryLoadVisitor(visitor);
}

ServicePlace* ServiceGroup::ChoosePlace() const {
    ServicePlace* candidate = nullptr;
    for (ServicePlace* place : *this) {
        if (place->IsOpen() && (candidate == nullptr || place->VisitorCount() < candidate->VisitorCount())) {
            candidate = place;
        }
    }
    // Only the shortest queue is asked for room; if it is full, no other is tried.
    return candidate != nullptr && candidate->IsFree() ? candidate : nullptr;
}

} // namespace Game::GameWorld::Service
