#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Initialization/Initiation.h"

#include <vector>

namespace Game::Core::World::Delivery {
class DeliveryCarState;
}
namespace Zelt::Common::Selectable {
class SelectableItem;
}

namespace Game::GameWorld::Delivery {

class Parking;

/// Follows one car's deliveries: says when it is to drive in and out, and shows the marker that collects it.
/// It must be bound before it is enabled.
class DeliveryCarInspection final : public Engine::Component {
public:
    struct Setup {
        int Id = 0;
        Delivery::Parking& Parking;
        Zelt::Common::Selectable::SelectableItem& SelectableItem;
        /// The car sets off for its bay this many seconds before the delivery ends.
        int LeftTimeToArrival = 0;
    };
    explicit DeliveryCarInspection(Setup setup) : _setup(setup) {}

    void Init(Core::World::Delivery::DeliveryCarState& state);

    int Id() const { return _setup.Id; }
    void SendToParking();
    void SendFromParking();

    Engine::Event<DeliveryCarInspection&> ReadyToSendToParking;
    Engine::Event<DeliveryCarInspection&> ReadyToSendFromParking;

private:
    void OnEnable() override;
    void AwaitArrival();
    void OnDelivered();

    Setup _setup;
    Core::World::Delivery::DeliveryCarState* _deliveryCarState = nullptr;
    Engine::Subscription _awaitingArrival;
};

/// Binds the scene's bays to the cars' states, and sends the cars in and out.
class DeliveryCarInspectionCollection final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        std::vector<DeliveryCarInspection*> StandartCars;
        std::vector<DeliveryCarInspection*> PremiumCars;
    };
    explicit DeliveryCarInspectionCollection(Setup setup) : _setup(std::move(setup)) {}

    void Init() override;

private:
    Setup _setup;
};

/// The dispatcher's work: once that manager is owned, each car is collected the moment it is back.
class DeliveryCarManager final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    static constexpr int ManagerId = 3;

    void Init() override;

private:
    void AutomateDeliveryCar(Core::World::Delivery::DeliveryCarState& car);
};

} // namespace Game::GameWorld::Delivery
