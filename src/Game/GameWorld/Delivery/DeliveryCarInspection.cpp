/*
 * Turns a car's purchase, delivery timer and collection into movements of its bay. An inspection
 * only raises that the car is ready, and the collection answers with SendToParking or
 * SendFromParking. Driving out starts the watch on the timer, a nearly finished delivery brings
 * the car in, the timer's stop shows the marker, and collecting hides it and sends the car out
 * again. DeliveryCarManager works on the states alone, so its collecting reaches the bay through
 * the same Collected event.
 */
#include "Game/GameWorld/Delivery/DeliveryCarInspection.h"

#include "Game/Core/World/BuildingState.h"
#include "Game/GameWorld/Binding.h"
#include "Game/GameWorld/Delivery/Parking.h"
#include "Game/Purchasing/Purchases.h"
#include "Zelt/Common/Selectable/SelectableItem.h"

namespace Game::GameWorld::Delivery {

using Core::World::BuildingState;
using Core::World::Delivery::DeliveryCarState;

namespace {

void CollectIfBack(DeliveryCarState& car) {
    // An idle timer alone is not enough, since a car that is not bought has one too.
    if (car.IsPurchased() && !car.DeliveryTimer.IsActive()) {
        car.Collect();
    }
}

} // namespace

void DeliveryCarInspection::Init(DeliveryCarState& state) {
    _deliveryCarState = &state;
    _setup.Parking.Init(state);
    // Picks up the delivery wherever the saved game left it. With a LeftTimeToArrival of 10, a car
    // with 4 seconds left stands in its bay at once, while one with 60 left stays away until the
    // timer's ticks bring it in.
    if (!state.IsPurchased()) {
        ListenOnce(state.Purchased, [this] {
            _setup.Parking.PutInParking();
            ReadyToSendFromParking.Raise(*this);
        });
    } else if (!state.DeliveryTimer.IsActive()) {
        OnDelivered();
    } else if (state.DeliveryTimer.LeftTime() <= _setup.LeftTimeToArrival) {
        _setup.Parking.PutInParking();
    } else {
        AwaitArrival();
    }
}

void DeliveryCarInspection::SendToParking() {
    _setup.Parking.SendToParking();
}

void DeliveryCarInspection::SendFromParking() {
    _setup.Parking.SendFromParking();
    AwaitArrival();
}

void DeliveryCarInspection::OnEnable() {
    ListenWhileEnabled(_deliveryCarState->DeliveryTimer.Stopped, [this] { OnDelivered(); });
    // Selecting the car during a delivery does nothing, because CollectIfBack checks the timer.
    ListenWhileEnabled(_setup.SelectableItem.Selected, [this] { CollectIfBack(*_deliveryCarState); });
    // The marker is hidden here and not on selection, since the manager can collect the car as
    // well.
    ListenWhileEnabled(_deliveryCarState->Collected, [this] {
        _setup.SelectableItem.Hide();
        ReadyToSendFromParking.Raise(*this);
    });
}

void DeliveryCarInspection::AwaitArrival() {
    _awaitingArrival = _deliveryCarState->DeliveryTimer.Tick.Subscribe([this](double secondsLeft) {
        // A tick need not hit the exact second: with 10, a step from 11 to 9 still counts. The
        // reset keeps later ticks from raising the event again.
        if (secondsLeft <= _setup.LeftTimeToArrival) {
            _awaitingArrival.Reset();
            ReadyToSendToParking.Raise(*this);
        }
    });
}

void DeliveryCarInspection::OnDelivered() {
    // After a pause the delivery may end without the arrival ever having been due.
    _awaitingArrival.Reset();
    _setup.Parking.PutInParking();
    _setup.SelectableItem.Show();
}

void DeliveryCarInspectionCollection::Init() {
    const auto bind = [this](const auto& inspections, const auto& group) {
        for (DeliveryCarInspection* inspection : inspections) {
            // Init raises no ready event during the call itself, so listening afterwards misses
            // none.
            inspection->Init(StateOf(group, inspection->Id(), inspection->Owner()));
            ListenForLife(inspection->ReadyToSendToParking, [inspection] { inspection->SendToParking(); });
            ListenForLife(inspection->ReadyToSendFromParking, [inspection] { inspection->SendFromParking(); });
        }
    };
    const auto& cars = BuildingState::Instance().DeliveryCars;
    bind(_setup.StandartCars, cars.StandartGroup);
    bind(_setup.PremiumCars, cars.PremiumGroup);
}

void DeliveryCarManager::Init() {
    const auto automate = [this] {
        const auto& cars = BuildingState::Instance().DeliveryCars;
        for (const auto* group : {&cars.StandartGroup, &cars.PremiumGroup}) {
            for (DeliveryCarState& car : *group) {
                AutomateDeliveryCar(car);
            }
        }
    };
    const auto& manager = StateOf(Purchasing::Purchases::Instance().Managers, ManagerId, Owner());
    if (manager.IsPurchased()) {
        automate();
    } else {
        ListenOnce(manager.Purchased, automate);
    }
}

void DeliveryCarManager::AutomateDeliveryCar(DeliveryCarState& car) {
    // The timer of a car that is not bought yet first runs when it is.
    ListenForLife(car.DeliveryTimer.Stopped, [&car] { CollectIfBack(car); });
    // A delivery that ended before this point has already raised Stopped, so the listener above
    // would not catch it.
    CollectIfBack(car);
}

} // namespace Game::GameWorld::Delivery
