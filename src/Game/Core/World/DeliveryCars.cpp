/*
 * Restores, buys and pays out the delivery cars, which are split into two groups by class. A car's
 * cycle hangs on its timer: after the purchase the caller sends the car, and each collection pays
 * and starts the next trip. The payout is worked out from the live building, so BuildingState must
 * exist before a car is collected.
 */
#include "Game/Core/World/DeliveryCars.h"

#include "Game/Core/World/BuildingState.h"
#include "Game/Data/Catalogue.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"

namespace Game::Core::World::Delivery {

using Game::Data::ClassType;
using Game::Data::Configs::DeliveryCarConfig;

namespace {

std::vector<const DeliveryCarConfig*> CarsOf(ClassType type) {
    auto cars = Game::Data::Catalogue::DeliveryCars();
    std::erase_if(cars, [type](const DeliveryCarConfig* car) { return car->ClassType != type; });
    return cars;
}

} // namespace

DeliveryCarState::DeliveryCarState(const Data::DeliveryCarStateData& data, const DeliveryCarConfig& config)
    : Id(config.Id), Config(config), _isPurchased(data.IsPurchased) {
    // The saved timer of a car that is not bought is ignored.
    if (_isPurchased) {
        DeliveryTimer.Add(data.DeliveryTimer, Config.DeliveryTime);
    }
}

void DeliveryCarState::Purchase() {
    _isPurchased = true;
    Purchased.Raise(*this);
}

void DeliveryCarState::Collect() {
    // Uses the building's profit at the moment of collecting, not of sending: 200 a minute with a
    // multiplier of 3 pays 600.
    const double profit = BuildingState::Instance().ProfitPerMinute.Value() * Config.MultiplierProfit;
    Purchasing::Reward::RewardAccrual::Instance().Accrue(Game::Data::RewardType::Money, profit);
    // Comes before the event, so that listeners find the timer already started again.
    Send();
    Collected.Raise(*this);
}

Data::DeliveryCarStateData DeliveryCarState::GetStateData() const {
    return {.Id = Id, .IsPurchased = _isPurchased, .DeliveryTimer = DeliveryTimer.GetData()};
}

DeliveryCarStateGroup::DeliveryCarStateGroup(const Data::DeliveryCarStateGroupData& data, ClassType type)
    : ConfiguredCollection(data.Content, CarsOf(type)) {}

DeliveryCarStateCollection::DeliveryCarStateCollection(const Data::DeliveryCarStateCollectionData& data)
    : StandartGroup(data.StandartGroup, ClassType::Standart), PremiumGroup(data.PremiumGroup, ClassType::Premium) {}

Data::DeliveryCarStateCollectionData DeliveryCarStateCollection::GetStateData() const {
    return {.StandartGroup = StandartGroup.GetStateData(), .PremiumGroup = PremiumGroup.GetStateData()};
}

} // namespace Game::Core::World::Delivery
