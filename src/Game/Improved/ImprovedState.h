#pragma once

#include "Game/Data/Configs.h"
#include "Game/Data/VisitorConfig.h"
#include "Game/Improved/ImprovedStateData.h"
#include "Zelt/Boosters/BoosterGroups.h"
#include "Zelt/Common/Capabilities.h"
#include "Zelt/Time/Timer/TimeTimer.h"

namespace Game::Improved {

/// A level and the price of the next one. It starts at the given level, or at StartLevel if that is higher.
class LevelUpgradable : Engine::Pinned {
public:
    LevelUpgradable(int level, const Data::LevelUpgradableData& data);
    LevelUpgradable(int level, int maximumLevel, const Data::LevelUpgradableData& data);

    Zelt::Common::Upgrade::Level Level;
    Zelt::Common::Increments::DoublePowerIncrement UpgradePrice;
};

/// The level of an improvable item.
class ImprovedStateUpgrade final : public LevelUpgradable {
public:
    ImprovedStateUpgrade(const Data::ImprovedStateUpgradeData& data,
                         const Game::Data::Configs::UpgradeLevelData& config);

    /// Raises the level by one. Whoever calls it has taken the price.
    void Upgrade() { Level.Upgrade(1); }
    Data::ImprovedStateUpgradeData GetStateData() const;

    const Game::Data::Configs::UpgradeLevelData& Config;
    /// Raises the level when it ends. Only a save can hold a running one: the game's own upgrades are immediate.
    Zelt::Time::Timer::TimeTimer UpgradeTimer;

private:
    Engine::Subscription _awaitingTimer;
};

/// Something that the player upgrades: a room's own level, a service place or a content item.
/// It is open from level 1 on.
class ImprovedState : public Zelt::Common::Openable {
public:
    ImprovedState(const Game::Data::ImprovedStateData& data, const Game::Data::Configs::ImprovedConfig& config);

    Game::Data::ImprovedStateData GetStateData() const;

    const int Id;
    const Game::Data::Configs::ImprovedConfig& Config;
    ImprovedStateUpgrade Upgrade;

private:
    Zelt::Common::Increments::DoubleLinearIncrement _baseBonus;
    Zelt::Boosters::Groups::FoldingBoosterGroup _boosters;

public:
    /// Means what Config.BonusType says; 0 at level 0.
    Zelt::Boosters::VariableBoosterValue<Zelt::Common::Values::IValue<double>, Zelt::Boosters::Groups::IBoosterGroup>
        Bonus;
    /// At level 0, what level 1 would use.
    Zelt::Common::Increments::IntLinearIncrement EnergyCosts;

private:
    Engine::Subscription _opening;
};

} // namespace Game::Improved
