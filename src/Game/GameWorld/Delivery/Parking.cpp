/*
 * Shows the cars driving in, standing and driving out. Parking builds a new model for each
 * operation and holds it until SendFromParking hands it to ExitFromParking, which then has to
 * remove it. ExitRoad spaces the departures by remembering only the last car that joined. Clearing
 * a bay removes both the car in it and the one still on its way out.
 */
#include "Game/GameWorld/Delivery/Parking.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"
#include "Engine/Timing/Routine.h"
#include "Game/Core/World/DeliveryCars.h"
#include "Zelt/Animations/Animations.h"

#include <algorithm>

namespace Game::GameWorld::Delivery {

namespace {

// In metres a second, either way. An exit's Speed must be above this, or the slowest draw leaves
// nothing to divide by in ExitRoad::Join.
constexpr float ExitSpeedSpread = 2;
/// The least metres between the middles of two cars on their way out.
constexpr float Headway = 7;

void Remove(DeliveryCar*& car) {
    if (car != nullptr) {
        // The pointer is null before Destroy runs, so a second removal finds nothing to do.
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

float ExitRoad::Join(float length, float speed) {
    const double now = Engine::Clock::Current().Seconds();
    double start = now;
    if (_lastEnd > now) {
        // Both drive evenly, so they are closest when this one sets off or when the other reaches the end.
        const float behind = length - Headway;
        // With a length of 70, speeds of 9 for this car and 7 for the last, and the last one due
        // at the end in 10 seconds, behind is 63 and the start is 10 - 63 / 9 = 3 seconds away.
        // When the last car arrives, this one has driven 63 metres and is 7 behind.
        start = std::max(now, _lastEnd - behind / std::max(speed, _lastSpeed));
    }
    _lastEnd = start + length / speed;
    _lastSpeed = speed;
    return static_cast<float>(start - now);
}

// No other car may be on its way from this bay. SendFromParking ensures that, since PutInParking
// clears the exit first.
void ExitFromParking::Leave(DeliveryCar& car) {
    _activeCar = &car;
    _awaitingEnd = car.MoveEnded.Subscribe([this] { Clear(); });
    _awaitingTurn = Start(DriveOff(Engine::Random::Shared().Range(-ExitSpeedSpread, ExitSpeedSpread)));
}

Engine::Routine ExitFromParking::DriveOff(float extraSpeed) {
    // The turn is planned with the same extra speed that the move uses, otherwise the spacing
    // would not hold.
    const float wait = _road.Join(_movementData.Path.Length(), _movementData.Speed + extraSpeed);
    if (wait > 0) {
        co_await Engine::Seconds(wait);
    }
    _activeCar->Move(_movementData, extraSpeed);
}

void ExitFromParking::Clear() {
    // The routine has to stop before the car goes, since it would go on to use _activeCar after
    // its wait.
    _awaitingTurn.Stop();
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
        // Without this the end of the second leg would count as the end of the first, and start
        // the parking move again.
        _awaitingArrival.Reset();
        _activeCar->Move(_setup.ParkMovementData);
    });
}

void Parking::SendFromParking() {
    PutInParking();
    // The bay lets go of the car here, so its next Clear leaves the removal to the exit.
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
