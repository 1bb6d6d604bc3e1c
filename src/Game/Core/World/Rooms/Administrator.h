#pragma once

#include "Game/Core/World/Rooms/RoomStateData.h"
#include "Game/Data/Configs.h"
#include "Zelt/Common/Upgrade/Experience.h"

#include <algorithm>

namespace Game::Core::Assistants {

/// Runs a room, learns from every visitor, and multiplies the room's profit by more with each level.
class Administrator : Engine::Pinned {
public:
    using StateData = World::Assistants::Data::AdministratorStateData;

    Administrator(const StateData& data, const Game::Data::Configs::AdministratorConfig& config)
        : IsAvailable(config.IsAvailable),
          Config(config),
          Experience(std::max(data.Level, 1), std::max(config.MaximumLevel, 1), data.Experience, config.Experience),
          _factor(Experience.Level, 1, config.IncreaseBonus, false),
          Bonus(_factor, true) {}

    StateData GetStateData() const {
        return {.Level = Experience.Level.Value(), .Experience = Experience.LevelProgress.Current()};
    }

    /// False in a room that has none.
    const bool IsAvailable;
    const Game::Data::Configs::AdministratorConfig& Config;
    Zelt::Common::Upgrade::Experience Experience;

private:
    Zelt::Common::Increments::DoubleLinearIncrement _factor;

public:
    /// 1 at level 1.
    Zelt::Boosters::IncrementalBooster Bonus;
};

} // namespace Game::Core::Assistants
