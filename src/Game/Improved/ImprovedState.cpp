/*
 * Builds the live state of an improvable item from its save and config, and turns it back into
 * save data. The level drives the rest: price, bonus and energy cost are computed from it, and a
 * change of level opens the item.
 */
#include "Game/Improved/ImprovedState.h"

#include "Game/Core/GameInfo.h"

#include <algorithm>

namespace Game::Improved {

LevelUpgradable::LevelUpgradable(int level, const Data::LevelUpgradableData& data)
    : LevelUpgradable(level, data.MaximumLevel, data) {}

// A saved level of 0 with a StartLevel of 1 gives level 1; a saved 3 stays 3.
LevelUpgradable::LevelUpgradable(int level, int maximumLevel, const Data::LevelUpgradableData& data)
    : Level(std::max(data.StartLevel, level), maximumLevel),
      UpgradePrice(Level, data.UpgradePrice, data.CoefPrice, true) {}

ImprovedStateUpgrade::ImprovedStateUpgrade(const Data::ImprovedStateUpgradeData& data,
                                           const Game::Data::Configs::UpgradeLevelData& config)
    : LevelUpgradable(data.Level, {.StartLevel = config.StartLevel,
                                   .MaximumLevel = config.MaximumLevel,
                                   .UpgradePrice = config.UpgradePrice,
                                   .CoefPrice = config.CoefPrice}),
      Config(config),
      // It has no length of its own, for the game's upgrades are immediate.
      UpgradeTimer(data.UpgradeTimer, Core::GameInfo::LeftWhenSaved(data.UpgradeTimer)),
      _awaitingTimer(UpgradeTimer.Stopped.Subscribe([this] { Upgrade(); })) {
    // Such a timer ended before Stopped had a subscriber, so the level it owed is raised here.
    const bool endedWhileAway = data.UpgradeTimer.IsActive && !UpgradeTimer.IsActive();
    if (endedWhileAway) {
        Upgrade();
    }
}

Data::ImprovedStateUpgradeData ImprovedStateUpgrade::GetStateData() const {
    return {.Level = Level.Value(), .UpgradeTimer = UpgradeTimer.GetData()};
}

ImprovedState::ImprovedState(const Game::Data::ImprovedStateData& data,
                             const Game::Data::Configs::ImprovedConfig& config)
    : Id(config.Id),
      Config(config),
      Upgrade(data.Upgrade, config.UpgradeLevelData),
      _baseBonus(Upgrade.Level, config.Bonus, config.IncreaseBonus, false),
      Bonus(_baseBonus, _boosters),
      EnergyCosts(Upgrade.Level, config.Energy, config.IncreaseEnergy, false),
      _opening(Upgrade.Level.ValueChanged.Subscribe([this] { SetOpen(true); })) {
    // Upgrade may have raised the level in its own constructor, before _opening subscribed, so the
    // flag is also set from the level itself.
    SetOpen(Upgrade.Level.Value() != 0);
}

// Bonus, energy cost and openness are not saved, since the constructor derives them from the
// level.
Game::Data::ImprovedStateData ImprovedState::GetStateData() const {
    return {.Id = Id, .Upgrade = Upgrade.GetStateData()};
}

} // namespace Game::Improved
