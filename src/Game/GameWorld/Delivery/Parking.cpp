#include "Game/GameWorld/Delivery/Parking.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/DeliveryCars.h"
#include "Zelt/Animations/Animations.h"

#include <algorithm>

namespace Game::GameWorld::Delivery {

namespace {

/// So that cars that leave together draw apart.
constexpr float ExitSpeedSpread = 2;

void Remove(DeliveryCar*& car) {
    if (car != nullptr) {
        std::exchange(car, nullptr)->Destroy();
    }
}

} // namespace

void DeliveryCar::Move(const MovementData& data, float extraSpeed) {
    _follower.Follow(data.Path, data.IsBackwards, data.Speed + extraSpeed);
}

void DeliveryCar::Destroy() {
    _follower.Stop();
    Owner().KillTweens();
    Owner().Destroy();
}

void DeliveryCar::OnEnable() {
    ListenWhileEnabled(_follower.Started, [this] { _moveAnimation.StartAnimation(); });
    ListenWhileEnabled(_follower.Ended, [this] {
        _moveAnimation.StopAnimation();
        MoveEnded.Raise();
    });
}

DeliveryCar& DeliveryCarCreator::Create(int id, Data::ClassType classType) {
    const auto& templates = _setup.Templates;
    const auto match = std::ranges::find_if(
        templates, [&](const Template& candidate) { return candidate.Id == id && candidate.ClassType == classType; });
    DeliveryCar& car = Owner().Spawn("Car", (match != templates.end() ? *match : templates.front()).Build);
    car.Owner().SetPosition(_setup.SpawnPoint);
    return car;
}

void ExitFromParking::Leave(DeliveryCar& car) {
    _activeCar = &car;
    _awaitingEnd = car.MoveEnded.Subscribe([this] { Clear(); });
    car.Move(_movementData, Engine::Random::Shared().Range(-ExitSpeedSpread, ExitSpeedSpread));
}

void ExitFromParking::Clear() {
    _awaitingEnd.Reset();
    Remove(_activeCar);
}

void Parking::PutInParking() {
    SetCar();
    _activeCar->Owner().SetPosition(_setup.WaitPoint.Position());
    _activeCar->Owner().SetRotation(_setup.WaitPoint.Rotation());
}

void Parking::SendToParking() {
    SetCar();
    _activeCar->Move(_setup.ToParkingMovementData);
    _awaitingArrival = _activeCar->MoveEnded.Subscribe([this] {
        _awaitingArrival.Reset();
        _activeCar->Move(_setup.ParkMovementData);
    });
}

void Parking::SendFromParking() {
    PutInParking();
    _setup.ExitFromParking.Leave(*std::exchange(_activeCar, nullptr));
}

void Parking::Clear() {
    _setup.ExitFromParking.Clear();
    _awaitingArrival.Reset();
    Remove(_activeCar);
}

void Parking::SetCar() {
    Clear();
    _activeCar = &_setup.CarCreator.Create(_carState->Id, _carState->Config.ClassType);
}

} // namespace Game::GameWorld::Delivery
