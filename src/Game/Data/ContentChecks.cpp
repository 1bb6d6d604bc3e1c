#include "Game/Data/ContentChecks.h"

#include "Engine/Storage/Resources.h"
#include "Game/Data/Assets.h"
#include "Game/Data/Catalogue.h"

#include <map>

namespace Game::Data {

using namespace Configs;

namespace {

using Rooms = std::vector<RoomConfig>;
/// The level of each room, by its id.
using RoomLevels = std::map<int, int>;

/// The file below the content folder that an asset of a folder was read from.
template <class T>
std::string FileOf(const T& asset, std::string_view folder) {
    auto& resources = Engine::Resources::Current();
    const std::vector<T>& assets = resources.LoadAll<T>(folder);
    return Engine::Resources::NameOf(resources.List(folder).at(&asset - assets.data()));
}

/// The key of one of a room's items: "Improvement", "ServicePlaces[1]" or "Content[2]".
std::string KeyOf(const RoomConfig& room, const ImprovedConfig& item) {
    if (&item == &room.Improvement) {
        return "Improvement";
    }
    const bool isPlace =
        &item >= room.ServicePlaces.data() && &item < room.ServicePlaces.data() + room.ServicePlaces.size();
    return isPlace ? fmt::format("ServicePlaces[{}]", &item - room.ServicePlaces.data())
                   : fmt::format("Content[{}]", &item - room.Content.data());
}

/// `key` goes on from the item's UpgradeLevelData.
Engine::Error Mistake(const RoomConfig& room, const ImprovedConfig& item, std::string_view key,
                      std::string_view problem) {
    return Engine::Error("{}: {}.UpgradeLevelData.{}: {}", FileOf(room, RoomConfig::Path), KeyOf(room, item), key,
                         problem);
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
            const auto& steps = item->UpgradeLevelData.Levels;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (FindById(rooms, steps[i].TargetRoomId) == nullptr) {
                    throw Mistake(room, *item, fmt::format("Levels[{}].TargetRoomId", i),
                                  fmt::format("there is no room {}", steps[i].TargetRoomId));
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
                throw Mistake(room, *item, "Levels", fmt::format("what Number {} requires can never be met", reach));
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
                const std::string folder = fmt::format("{}{}/", MissionConfig::Path, group);
                throw Engine::Error("{}: {}", FileOf(*mission, folder), error.what());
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
