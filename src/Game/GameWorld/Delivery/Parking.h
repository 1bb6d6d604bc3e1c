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

/// Drives a car away, and removes it at the end of the road.
class ExitFromParking final : public Engine::Component {
public:
    explicit ExitFromParking(MovementData movementData) : _movementData(std::move(movementData)) {}

    void Leave(DeliveryCar& car);
    /// Removes a car that is still on its way.
    void Clear();

private:
    MovementData _movementData;
    DeliveryCar* _activeCar = nullptr;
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
