#include "Game/Data/ContentChecks.h"

#include "Game/Data/Assets.h"
#include "Game/Data/Catalogue.h"

#include <map>

namespace Game::Data {

using namespace Configs;

namespace {

using Rooms = std::vector<RoomConfig>;
/// The level of each room, by its id.
using RoomLevels = std::map<int, int>;

Engine::Error Mistake(const RoomConfig& room, const ImprovedConfig& item, std::string_view problem) {
    return Engine::Error("{}: room {}, item \"{}\": {}", RoomConfig::Path, room.Id, item.Name, problem);
}

/// How far an item can be raised while the rooms stay at these levels.
int Reach(const ImprovedConfig& item, const RoomLevels& rooms) {
    const UpgradeLevelData& levels = item.UpgradeLevelData;
    int reach = levels.MaximumLevel;
    for (const ImprovedLevelData& step : levels.Levels) {
        if (step.Number >= levels.StartLevel && rooms.at(step.TargetRoomId) < step.LevelTargetRoom) {
            reach = std::min(reach, step.Number);
        }
    }
    return reach;
}

enum class Spending { Money, MoneyAndEnergy };

/// Raises the rooms in turns until none gets any further.
RoomLevels HighestLevels(const Rooms& rooms, Spending spending) {
    RoomLevels levels;
    for (const RoomConfig& room : rooms) {
        levels[room.Id] = room.Improvement.UpgradeLevelData.StartLevel;
    }
    for (bool hasRisen = true; hasRisen;) {
        hasRisen = false;
        for (const RoomConfig& room : rooms) {
            const int reach = Reach(room.Improvement, levels);
            if (reach > levels[room.Id] && (spending == Spending::MoneyAndEnergy || !room.UsesEnergy())) {
                levels[room.Id] = reach;
                hasRisen = true;
            }
        }
    }
    return levels;
}

void CheckRequiredRoomsExist(const Rooms& rooms) {
    for (const RoomConfig& room : rooms) {
        for (const ImprovedConfig* item : room.Items()) {
            for (const ImprovedLevelData& step : item->UpgradeLevelData.Levels) {
                if (FindById(rooms, step.TargetRoomId) == nullptr) {
                    throw Mistake(room, *item, fmt::format("TargetRoomId: there is no room {}", step.TargetRoomId));
                }
            }
        }
    }
}

void CheckEveryLevelCanBeReached(const Rooms& rooms) {
    const RoomLevels levels = HighestLevels(rooms, Spending::MoneyAndEnergy);
    for (const RoomConfig& room : rooms) {
        for (const ImprovedConfig* item : room.Items()) {
            if (const int reach = Reach(*item, levels); reach < item->UpgradeLevelData.MaximumLevel) {
                throw Mistake(room, *item, fmt::format("Levels: what Number {} requires can never be met", reach));
            }
        }
    }
}

/// The player may have used up all the energy on anything at all, so only power counts that takes none to get.
void CheckPowerSuffices(const Rooms& rooms) {
    const RoomLevels levels = HighestLevels(rooms, Spending::Money);
    double generation = 0;
    double costs = 0;
    for (const RoomConfig& room : rooms) {
        const bool generates = room.ProfitType() == ImprovedBonusType::Energy && levels.at(room.Id) > 0;
        for (const ImprovedConfig* item : room.Items()) {
            generation += generates ? item->BonusAt(Reach(*item, levels)) : 0;
            costs += room.UsesEnergy() ? item->EnergyAt(item->UpgradeLevelData.MaximumLevel) : 0;
        }
    }
    if (generation < costs) {
        throw Engine::Error("{}: Energy: everything at its highest level uses {}, but only {} can always be generated",
                            RoomConfig::Path, costs, generation);
    }
}

void CheckMission(const MissionConfig& mission, const MissionConfig& firstOfGroup, const Rooms& rooms) {
    Require(mission.RewardType == firstOfGroup.RewardType, "RewardType: a group pays one kind of reward");
    if (mission.MissionType == MissionType::Null || mission.MissionType == MissionType::PlayTime) {
        return;
    }
    const RoomConfig* room = FindById(rooms, mission.RoomId);
    Require(room != nullptr, "RoomId: there is no such room");

    const ImprovedConfig* item = &room->Improvement;
    if (mission.IsAboutServicePlace() || mission.IsAboutContent()) {
        item = FindById(mission.IsAboutContent() ? room->Content : room->ServicePlaces, mission.TotalContentIds);
    }
    Require(item != nullptr, "TotalContentIds: the room has no such item");
    Require(mission.TargetProgress <= item->UpgradeLevelData.MaximumLevel, "TargetProgress: there is no such level");
}

void CheckMissions(const Rooms& rooms) {
    int group = 0;
    for (const Catalogue::MissionList& missions : Catalogue::MissionGroups()) {
        ++group;
        for (const MissionConfig* mission : missions) {
            try {
                CheckMission(*mission, *missions.front(), rooms);
            } catch (const Engine::Error& error) {
                throw Engine::Error("{}{}/: mission {}: {}", MissionConfig::Path, group, mission->Id, error.what());
            }
        }
    }
}

} // namespace

void CheckContent() {
    const Rooms& rooms = Catalogue::Rooms();
    CheckRequiredRoomsExist(rooms);
    CheckEveryLevelCanBeReached(rooms);
    CheckPowerSuffices(rooms);
    CheckMissions(rooms);

    const auto kinds = Catalogue::Visitors();
    if (std::ranges::none_of(kinds, [](const auto* kind) { return kind->IsOpen; })) {
        throw Engine::Error("{}: IsOpen: one kind must be open from the start",
                            Core::World::Visitors::Data::VisitorConfig::Path);
    }
}

} // namespace Game::Data
