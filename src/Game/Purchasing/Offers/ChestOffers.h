#pragma once

#include "Game/Purchasing/Configs.h"
#include "Game/Purchasing/PurchasesStateData.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Zelt/ItemCollection.h"
#include "Zelt/Time/Timer/TimeTimer.h"

namespace Game::Purchasing::Offers::Chests {

/// A chest that costs gems.
class ChestOffer : Engine::Pinned {
public:
    explicit ChestOffer(const Configs::ChestConfig& config) : Id(config.Id), Config(config) {}

    /// Whoever calls it has taken the price.
    void Purchase() { Purchased.Raise(Config); }

    const int Id;
    const Configs::ChestConfig& Config;
    Engine::Event<const Configs::ChestConfig&> Purchased;
};

/// The chest that is free, or costs an ad, once in a while. The store's buttons keep to the pauses; the offer does not.
class FreeChestOffer : Engine::Pinned {
public:
    FreeChestOffer(const Data::FreeChestOfferStateData& data, const Configs::FreeChestConfig& config)
        : Config(config),
          FreePauseTime(data.FreePauseTime, config.FreePauseInSeconds),
          AdsPauseTimer(data.AdsPauseTime, config.AdsPauseInSeconds) {}

    void FreePurchase();
    void AdsPurchase();
    /// Starts no pause.
    void Purchase() { Purchased.Raise(Config); }

    Data::FreeChestOfferStateData GetStateData() const;

    const Configs::FreeChestConfig& Config;
    Zelt::Time::Timer::TimeTimer FreePauseTime;
    Zelt::Time::Timer::TimeTimer AdsPauseTimer;
    Engine::Event<const Configs::FreeChestConfig&> Purchased;
};

/// Counts collected missions, and gives the free chest for each Cycle of them.
class FreeMissionsChest : Engine::Pinned {
public:
    static constexpr int Cycle = 25;

    FreeMissionsChest(const Data::FreeMissionsChestStateData& data, FreeChestOffer& chest);

    int CollectedMissionsCounter() const { return _counter; }
    /// Grants one chest if enough missions have been collected.
    bool TryGetFreeChest();

    Data::FreeMissionsChestStateData GetStateData() const { return {.CollectedMissionsCounter = _counter}; }

    /// Carries the counter.
    Engine::Event<int> ValueChanged;

private:
    void Count(int missions);

    FreeChestOffer& _chest;
    int _counter;
    Engine::Subscription _counting;
};

/// The paid chests in store order, and the free ones. It fills and pays out every chest that is taken.
class ChestOfferSet final : public Zelt::ItemCollection<ChestOffer> {
public:
    explicit ChestOfferSet(const Data::ChestOfferSetStateData& data);

    Data::ChestOfferSetStateData GetStateData() const;

    const Configs::ChestOfferSetConfig& Config;
    Chests::FreeChestOffer FreeChestOffer;
    Chests::FreeMissionsChest FreeMissionsChest;
    Engine::Event<const Data::ChestsRewardData&> Purchased;

private:
    Engine::Subscription _granting;
};

} // namespace Game::Purchasing::Offers::Chests
