/*
 * Pays for trust levels out of a blueprint stock, and turns the fullness of a progress into a
 * condition. Set and SetActive may come in either order: whichever completes the pair leads to
 * Follow.
 */
#include "Game/Core/World/Visitors/Blueprints.h"

#include <algorithm>

namespace Game::Core::World::Visitors {

Blueprints::Blueprints(const Data::BlueprintsStateData& data, const Data::BlueprintsConfig& config)
    : Level(std::max(config.StartLevel, data.Level), config.MaximumLevel),
      UpgradePrice(Level, config.UpgradePrice, config.IncreaseUpgradePrice, config.HasZeroLevel),
      Currency(std::max(data.InStock, 0)),
      ProgressInStock(Currency, UpgradePrice, true) {}

bool Blueprints::TryUpgrade() {
    // The maximum is tested first, so at the last level nothing is spent.
    if (Level.IsMax() || !Currency.TrySpend(UpgradePrice.Value())) {
        return false;
    }
    Level.Upgrade(1);
    return true;
}

void BlueprintsCondition::Set(const Zelt::Common::IFullable& progress) {
    _progress = &progress;
    if (_isActive) {
        Follow();
    }
}

void BlueprintsCondition::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive && _progress != nullptr) {
        Follow();
    }
}

void BlueprintsCondition::Follow() {
    // Ends the former subscription; an inactive condition is still refreshed once below, but
    // follows nothing afterwards.
    _following.Silence();
    if (_isActive) {
        _following = _progress->FullChanged.Subscribe([this](bool isFull) { SetCorrect(isFull); });
    }
    SetCorrect(_progress->IsFull());
}

} // namespace Game::Core::World::Visitors
