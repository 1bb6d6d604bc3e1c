#pragma once

#include "Game/Core/World/WorldStateData.h"
#include "Game/Data/VisitorConfig.h"
#include "Zelt/Common/Conditions/Conditions.h"
#include "Zelt/Common/Increments/Increments.h"
#include "Zelt/Common/Progress/Progress.h"

namespace Game::Core::World::Visitors {

/// The trust level of a kind of visitor, and the stock of blueprints that pays for it.
class Blueprints : Engine::Pinned {
public:
    Blueprints(const Data::BlueprintsStateData& data, const Data::BlueprintsConfig& config);

    /// Buys the next level. False, with nothing changed, when the stock is short or the level is at its maximum.
    bool TryUpgrade();
    Data::BlueprintsStateData GetStateData() const { return {.Level = Level.Value(), .InStock = Currency.Value()}; }

    Zelt::Common::Upgrade::Level Level;
    Zelt::Common::Increments::IntLinearIncrement UpgradePrice;
    Zelt::Common::Currency::IntCurrency Currency;
    /// Full while the stock covers the price.
    Zelt::Common::Progress::IntChangeableProgress<Zelt::Common::Increments::IntLinearIncrement> ProgressInStock;
};

/// Met while a kind has the blueprints for its next star.
class BlueprintsCondition final : public Zelt::Common::Conditions::StoredCondition {
public:
    /// Takes a ProgressInStock.
    void Set(const Zelt::Common::IFullable& progress);
    void SetActive(bool isActive) override;

private:
    void Follow();

    const Zelt::Common::IFullable* _progress = nullptr;
    bool _isActive = false;
    Engine::Subscription _following;
};

} // namespace Game::Core::World::Visitors
