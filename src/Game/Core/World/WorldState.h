#pragma once

#include "Game/Core/World/BuildingState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Missions/Missions.h"
#include "Game/Core/World/WorldTime.h"

namespace Game::Core::World {

/// The mall as numbers. The scene shows it and feeds it, and is never saved itself.
class WorldState final : public Zelt::Common::Singleton<WorldState> {
public:
    explicit WorldState(const Data::WorldStateData& data)
        : WorldTime(data.WorldTime), Currency(data.Currency), Building(data.Building), Missions(data.Missions) {}

    Data::WorldStateData GetStateData() const {
        return {.WorldTime = WorldTime.GetStateData(),
                .Currency = Currency.GetStateData(),
                .Building = Building.GetStateData(),
                .Missions = Missions.GetStateData()};
    }

    World::WorldTime WorldTime;
    GameCurrency Currency;
    BuildingState Building;
    World::Missions::MissionCollection Missions;
};

} // namespace Game::Core::World
