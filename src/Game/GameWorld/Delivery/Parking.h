#pragma once

#include "Engine/World/Spline.h"
#include "Game/Data/Types.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
}
namespace Game::Core::World::Delivery {
class DeliveryCarState;
}
namespace Zelt::Animations::Common {
class IAnimation;
}

// The cars as they are seen. Nothing here touches the game's state.

namespace Game::GameWorld::Delivery {

struct MovementData {
    Engine::Spline Path;
    bool IsBackwards = false;
    /// In metres a second.
    float Speed = 0;
};

class DeliveryCar final : public Engine::Component {
public:
    struct Setup {
        Engine::SplineFollower& Follower;
        /// Plays while the car moves.
        Zelt::Animations::Common::IAnimation& MoveAnimation;
    };
    explicit DeliveryCar(Setup setup) : _follower(setup.Follower), _moveAnimation(setup.MoveAnimation) {}

    /// The data must outlive the move.
    void Move(const MovementData& data, float extraSpeed = 0);
    /// MoveEnded does not come afterwards.
    void Destroy();

    Engine::Event<> MoveEnded;

private:
    void OnEnable() override;

    Engine::SplineFollower& _follower;
    Zelt::Animations::Common::IAnimation& _moveAnimation;
};

class DeliveryCarCreator final : public Engine::Component {
public:
    struct Template {
        int Id = 0;
        Data::ClassType ClassType = Data::ClassType::Null;
        std::function<DeliveryCar&(Engine::Object&)> Build;
    };

    struct Setup {
        Engine::Vector3 SpawnPoint{0};
        /// At least one.
        std::vector<Template> Templates;
    };
    explicit DeliveryCarCreator(Setup setup) : _setup(std::move(setup)) {}

    /// From the first template if none matches.
    DeliveryCar& Create(int id, Data::ClassType classType);

private:
    Setup _setup;
};

/// The one lane that every bay's exit path joins and follows to the same end. Cars take it in turn.
class ExitRoad final : public Engine::Component {
public:
    /// Takes the next turn. Returns the seconds to wait so as to stay behind the car before, all the way.
    float Join(float length, float speed);

private:
    /// Of the last car to join: the frame time at which it reaches the end, and its speed.
    double _lastEnd = 0;
    float _lastSpeed = 0;
};

/// Drives a car away when it is its turn, and removes it at the end of the road.
class ExitFromParking final : public Engine::Component {
public:
    struct Setup {
        Delivery::MovementData MovementData;
        ExitRoad& Road;
    };
    explicit ExitFromParking(Setup setup) : _movementData(std::move(setup.MovementData)), _road(setup.Road) {}

    void Leave(DeliveryCar& car);
    /// Removes a car that is still on its way.
    void Clear();

private:
    Engine::Task<void> DriveOff(float extraSpeed);

    MovementData _movementData;
    ExitRoad& _road;
    DeliveryCar* _activeCar = nullptr;
    Engine::JobHandle _awaitingTurn;
    Engine::Subscription _awaitingEnd;
};

/// One car's bay. Each operation starts from a new model, so it never shows more than one.
class Parking final : public Engine::Component {
public:
    struct Setup {
        DeliveryCarCreator& CarCreator;
        const Engine::Transform& WaitPoint;
        Delivery::ExitFromParking& ExitFromParking;
        MovementData ToParkingMovementData;
        MovementData ParkMovementData;
    };
    explicit Parking(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Core::World::Delivery::DeliveryCarState& carState) { _carState = &carState; }

    /// At once, without driving.
    void PutInParking();
    void SendToParking();
    void SendFromParking();
    void Clear();

private:
    void SetCar();

    Setup _setup;
    const Core::World::Delivery::DeliveryCarState* _carState = nullptr;
    DeliveryCar* _activeCar = nullptr;
    Engine::Subscription _awaitingArrival;
};

} // namespace Game::GameWorld::Delivery
