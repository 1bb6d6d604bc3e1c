#pragma once

#include "Game/Core/World/WorldStateData.h"
#include "Game/Data/Configs.h"
#include "Game/Data/ConfiguredCollection.h"
#include "Zelt/Purchasing/IPurchase.h"
#include "Zelt/Time/Timer/TimeTimer.h"

namespace Game::Core::World::Delivery {

/// A car that, once bought, is either on its way or back and waiting to be collected.
class DeliveryCarState final : public Zelt::Purchasing::IPurchase<DeliveryCarState> {
public:
    DeliveryCarState(const Data::DeliveryCarStateData& data, const Game::Data::Configs::DeliveryCarConfig& config);

    bool IsPurchased() const { return _isPurchased; }
    /// Whoever calls it has taken the price, and sends the car next.
    void Purchase();
    void Send() { DeliveryTimer.Add(Config.DeliveryTime); }
    /// Pays the delivery and sends the car again. Only for a bought car that is back, which it does not check.
    void Collect();

    Data::DeliveryCarStateData GetStateData() const;

    const int Id;
    const Game::Data::Configs::DeliveryCarConfig& Config;
    /// Idle when the car is back.
    Zelt::Time::Timer::TimeTimer DeliveryTimer;
    Engine::Event<DeliveryCarState&> Collected;

private:
    bool _isPurchased;
};

/// The cars of one class, in the order of their ids.
class DeliveryCarStateGroup final : public Game::Data::ConfiguredCollection<DeliveryCarState> {
public:
    DeliveryCarStateGroup(const Data::DeliveryCarStateGroupData& data, Game::Data::ClassType type);

    Data::DeliveryCarStateGroupData GetStateData() const { return {.Content = Records()}; }
};

class DeliveryCarStateCollection {
public:
    explicit DeliveryCarStateCollection(const Data::DeliveryCarStateCollectionData& data);

    Data::DeliveryCarStateCollectionData GetStateData() const;

    DeliveryCarStateGroup StandartGroup;
    DeliveryCarStateGroup PremiumGroup;
};

} // namespace Game::Core::World::Delivery
