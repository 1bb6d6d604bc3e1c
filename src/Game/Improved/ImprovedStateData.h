#pragma once

#include "Engine/Storage/Record.h"
#include "Zelt/Time/Timer/TimerData.h"

namespace Game::Improved::Data {

struct ImprovedStateUpgradeData {
    int Level = 0;
    Zelt::Time::Timer::Data::TimerData UpgradeTimer{};
};
BOOST_DESCRIBE_STRUCT(ImprovedStateUpgradeData, (), (Level, UpgradeTimer))

} // namespace Game::Improved::Data

namespace Game::Data {

/// What is saved of anything that has a level: a room, a service place or one of a room's contents.
struct ImprovedStateData {
    int Id = 0;
    Improved::Data::ImprovedStateUpgradeData Upgrade{};
};
BOOST_DESCRIBE_STRUCT(ImprovedStateData, (), (Id, Upgrade))

} // namespace Game::Data
