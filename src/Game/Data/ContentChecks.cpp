/*
 * Checks the configuration assets against one another and lists the texts and pictures that they
 * name. CheckContent loads them through Catalogue and ends at the first broken rule by throwing.
 * The checks of levels and power share one simulation: HighestLevels raises the rooms as far as
 * their requirements allow, and Reach tells how far an item gets at those levels. Errors are
 * traced back to a file and a key by the address of the faulty object, so the helpers must be
 * given the loaded objects themselves and not copies.
 */
#include "Game/Data/ContentChecks.h"

#include "Engine/Storage/Resources.h"
#include "Game/Data/Assets.h"
#include "Game/Data/Catalogue.h"
#include "Zelt/Common/ListHolder.h"
#include "Zelt/Notification/Notification.h"

#include <charconv>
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
    // The asset's distance from the start of the loaded list is its index in the folder's file
    // list, so the two must have the same order. An asset at distance 2 belongs to the third file.
    // A copy of an asset would give a meaningless distance.
    auto& resources = Engine::Resources::Current();
    const std::vector<T>& assets = resources.LoadAll<T>(folder);
    return Engine::Resources::NameOf(resources.List(folder).at(&asset - assets.data()));
}

/// The key of one of a room's items: "Improvement", "ServicePlaces[1]" or "Content[2]".
std::string KeyOf(const RoomConfig& room, const ImprovedConfig& item) {
    // The item is told by its address, so it must be a part of this very room. What is neither the
    // improvement nor within ServicePlaces is taken for a content item.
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
    // The error is returned and not thrown; the throw stands at the caller.
    return Engine::Error("{}: {}.UpgradeLevelData.{}: {}", FileOf(room, RoomConfig::Path), KeyOf(room, item), key,
                         problem);
}

/// How far an item can be raised while the rooms stay at these levels.
int Reach(const ImprovedConfig& item, const RoomLevels& rooms) {
    const UpgradeLevelData& levels = item.UpgradeLevelData;
    int reach = levels.MaximumLevel;
    for (const ImprovedLevelData& step : levels.Levels) {
        // Steps below StartLevel are already behind the item and cannot hold it back. Of the
        // others the lowest unmet one counts: with a MaximumLevel of 10 and unmet steps at 3 and 7
        // the item stops at 3, and at 7 once the first is met. The lookup throws for an unknown
        // room, so CheckRequiredRoomsExist has to run before.
        if (step.Number >= levels.StartLevel && rooms.at(step.TargetRoomId) < step.LevelTargetRoom) {
            reach = std::min(reach, step.Number);
        }
    }
    return reach;
}

// Money leaves each room that uses energy at its StartLevel; MoneyAndEnergy lets all rooms rise.
enum class Spending { Money, MoneyAndEnergy };

/// Raises the rooms in turns until none gets any further.
RoomLevels HighestLevels(const Rooms& rooms, Spending spending) {
    RoomLevels levels;
    for (const RoomConfig& room : rooms) {
        levels[room.Id] = room.Improvement.UpgradeLevelData.StartLevel;
    }
    // A risen room can only meet more requirements, so the order of the rooms does not change the
    // result. Levels only go up and end at MaximumLevel, so the loop ends. Two rooms that wait at
    // level 2 for each other to reach 3 both stay at 2, which is how a circle of requirements
    // shows up.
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

// Runs before whatever calls Reach, which looks up each required room without a test of its own.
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
            // Where an item falls short, Reach is the Number of the step that blocks it: with a
            // MaximumLevel of 5 and a step at 3 that is never met, the error names Number 3. That
            // is the level and not the index in Levels.
            if (const int reach = Reach(*item, levels); reach < item->UpgradeLevelData.MaximumLevel) {
                throw Mistake(room, *item, "Levels", fmt::format("what Number {} requires can never be met", reach));
            }
        }
    }
}

/// The player may have used up all the energy on anything at all, so only power counts that takes none to get.
void CheckPowerSuffices(const Rooms& rooms) {
    // Rooms that yield energy do not use any themselves, so they rise here as far as their
    // requirements allow, unless these wait for a room that does use energy.
    const RoomLevels levels = HighestLevels(rooms, Spending::Money);
    double generation = 0;
    double costs = 0;
    for (const RoomConfig& room : rooms) {
        // A room that is still closed at these levels generates nothing, whatever its items would
        // give.
        const bool generates = room.ProfitType() == ImprovedBonusType::Energy && levels.at(room.Id) > 0;
        for (const ImprovedConfig* item : room.Items()) {
            generation += generates ? item->BonusAt(Reach(*item, levels)) : 0;
            // The costs count each item at its highest level, even in rooms that the levels above
            // leave low. An Energy of 2 with an IncreaseEnergy of 1 and a MaximumLevel of 5 adds
            // 6.
            costs += room.UsesEnergy() ? item->EnergyAt(item->UpgradeLevelData.MaximumLevel) : 0;
        }
    }
    // Generating exactly what is used is enough.
    if (generation < costs) {
        throw Engine::Error("{}: Energy: everything at its highest level uses {}, but only {} can always be generated",
                            RoomConfig::Path, costs, generation);
    }
}

void CheckMission(const MissionConfig& mission, const MissionConfig& firstOfGroup, const Rooms& rooms) {
    // Comparing each mission with the first one is enough to make the whole group agree; the first
    // passes against itself.
    Require(mission.RewardType == firstOfGroup.RewardType, "RewardType: a group pays one kind of reward");
    // These types have no room to look up, and the TargetProgress of a PlayTime is in seconds,
    // which must not be held against a level.
    if (mission.MissionType == MissionType::Null || mission.MissionType == MissionType::PlayTime) {
        return;
    }
    const RoomConfig* room = FindById(rooms, mission.RoomId);
    Require(room != nullptr, "RoomId: there is no such room");

    // Missions about the room as a whole keep this item, so their TargetProgress is held against
    // the room's own levels.
    const ImprovedConfig* item = &room->Improvement;
    if (mission.IsAboutServicePlace() || mission.IsAboutContent()) {
        // Ids are looked up in one list only, so a service place and a content item of a room may
        // share an id.
        item = FindById(mission.IsAboutContent() ? room->Content : room->ServicePlaces, mission.TotalContentIds);
    }
    Require(item != nullptr, "TotalContentIds: the room has no such item");
    Require(mission.TargetProgress <= item->UpgradeLevelData.MaximumLevel,
            fmt::format("TargetProgress: there is no such level; the item's go up to {}",
                        item->UpgradeLevelData.MaximumLevel));
}

/// The groups are read up to the first number that has no folder with missions, so a folder beyond that is a gap.
/// Files beside the folders are no groups.
void CheckMissionGroupsHaveNoGaps(std::size_t groups) {
    const Engine::Resources& resources = Engine::Resources::Current();
    for (const std::string& entry : resources.Folders(MissionConfig::Path)) {
        const std::string_view name = std::string_view(entry).substr(MissionConfig::Path.size());
        std::size_t number = 0;
        const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole name must be the plain form of the number: "2a" leaves a rest behind, and "01"
        // reads as 1 but differs from "1".
        const bool isGroup =
            failure == std::errc() && end == name.data() + name.size() && name == std::to_string(number);
        // With missions in the folders 1, 2 and 4, the count is 2 and folder 4 is refused. A
        // folder 3 without missions is refused likewise.
        if (!isGroup || number == 0 || number > groups) {
            throw Engine::Error("{}/: the groups are numbered from 1 without gaps, and only 1 to {} hold missions",
                                entry, groups);
        }
    }
}

void CheckMissions(const Rooms& rooms) {
    const std::vector<Catalogue::MissionList> groups = Catalogue::MissionGroups();
    CheckMissionGroupsHaveNoGaps(groups.size());
    int group = 0;
    for (const Catalogue::MissionList& missions : groups) {
        ++group;
        // A group in the list has at least one mission, since the reading stops at the first
        // folder without any; front() below relies on it.
        for (const MissionConfig* mission : missions) {
            try {
                // The folder makes the group, and the group plays its missions in the order of their ids.
                Require(mission->GroupId == group,
                        fmt::format("GroupId: it must be {}, the number of the folder, which makes the group", group));
                CheckMission(*mission, *missions.front(), rooms);
            } catch (const Engine::Error& error) {
                // The checks inside name only the key, so the file is put before it here. The
                // folder has to be the group's own, because FileOf finds the mission by its place
                // in that folder's list.
                const std::string folder = fmt::format("{}{}/", MissionConfig::Path, group);
                throw Engine::Error("{}: {}", FileOf(*mission, folder), error.what());
            }
        }
    }
}

template <class T>
concept RecordList = requires { typename T::value_type; } && Engine::Record<typename T::value_type>;

/// Walks an asset's records as the reader does, so that each name comes with the key that the file gives it.
class NameCollector {
public:
    // Keeps a reference, so the names must outlive the collector.
    explicit NameCollector(NamedInConfigurations& names) : _names(names) {}

    template <class T>
    void FromFile(std::string file, const T& asset) {
        // Set before the walk, since Note copies it into each name that it finds.
        _file = std::move(file);
        Walk(asset, "");
    }

    /// Each asset of a folder, with the file that it was read from.
    template <class T>
    void FromFolder(std::string_view folder) {
        auto& resources = Engine::Resources::Current();
        const std::vector<T>& assets = resources.LoadAll<T>(folder);
        const std::vector<std::string> files = resources.List(folder);
        // The lists run in step: the file at an index is the one that the asset at that index came
        // from.
        for (std::size_t i = 0; i < assets.size(); ++i) {
            FromFile(Engine::Resources::NameOf(files[i]), assets[i]);
        }
    }

private:
    // A string field is collected only if its own name is in one of these two lists, at whatever
    // depth it sits. A new kind of text or picture field has to be added here, or it is passed
    // over silently.
    static constexpr std::string_view TextKeys[] = {"Name", "Description", "BonusDescription", "KeyLocTitle",
                                                    "KeyLocText"};
    static constexpr std::string_view PictureKeys[] = {"Icon", "MiniIcon"};

    template <class T>
    void Walk(const T& value, const std::string& key) {
        // The type picks the branch at compile time. Numbers, enums and lists of plain values
        // match none and end the walk.
        if constexpr (Engine::Record<T>) {
            boost::mp11::mp_for_each<Engine::FieldsOf<T>>([&](auto field) {
                using Field = std::remove_cvref_t<decltype(value.*field.pointer)>;
                // The key grows on the way down: "Content", then "Content[2]", then
                // "Content[2].Name".
                const std::string path = key.empty() ? field.name : fmt::format("{}.{}", key, field.name);
                if constexpr (std::same_as<Field, std::string>) {
                    Note(field.name, path, value.*field.pointer);
                } else {
                    Walk(value.*field.pointer, path);
                }
            });
        } else if constexpr (RecordList<T>) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                Walk(value[i], fmt::format("{}[{}]", key, i));
            }
        }
    }

    void Note(std::string_view field, const std::string& key, const std::string& name) {
        if (name.empty()) {
            return;
        }
        if (std::ranges::find(TextKeys, field) != std::end(TextKeys)) {
            _names.Texts.push_back({_file, key, name});
        } else if (std::ranges::find(PictureKeys, field) != std::end(PictureKeys)) {
            _names.Pictures.push_back({_file, key, name});
        }
    }

    NamedInConfigurations& _names;
    std::string _file;
};

} // namespace

NamedInConfigurations NamesInConfigurations() {
    using namespace Purchasing::Configs;
    auto& resources = Engine::Resources::Current();
    NamedInConfigurations names;
    NameCollector collector(names);
    collector.FromFolder<RoomConfig>(RoomConfig::Path);
    collector.FromFolder<DeliveryCarConfig>(DeliveryCarConfig::Path);
    collector.FromFolder<Core::World::Visitors::Data::VisitorConfig>(Core::World::Visitors::Data::VisitorConfig::Path);
    collector.FromFolder<ManagerOfferConfig>(ManagerOfferConfig::Path);
    // Group folders count from 1, and each is loaded by its own path, so that files and missions
    // match within the folder.
    for (std::size_t group = 1; group <= Catalogue::MissionGroups().size(); ++group) {
        collector.FromFolder<MissionConfig>(fmt::format("{}{}/", MissionConfig::Path, group));
    }
    // Each of these is a single asset, so its path names the file directly and no folder list is
    // needed.
    collector.FromFile(Engine::Resources::NameOf(SingleOfferSetConfig::Path), Catalogue::GemPacks());
    collector.FromFile(Engine::Resources::NameOf(ChestOfferSetConfig::Path), Catalogue::Chests());
    constexpr std::string_view reminders = "Services/Reminders";
    collector.FromFile(Engine::Resources::NameOf(reminders),
                       resources.Load<Zelt::Common::ListHolder<Zelt::Notification::NotificationData>>(reminders));
    return names;
}

void CheckContent() {
    // Each is read here, so that a mistake in it is told by itself and not as one of a file that names it.
    Catalogue::DeliveryCars();
    Catalogue::Managers();
    Catalogue::VendingMachines();
    Catalogue::RubbishBins();
    Catalogue::GemPacks();
    Catalogue::Chests();
    const Rooms& rooms = Catalogue::Rooms();
    // This has to be the first check of the rooms: with an unknown TargetRoomId the next two would
    // fail in a map lookup that names neither file nor key.
    CheckRequiredRoomsExist(rooms);
    CheckEveryLevelCanBeReached(rooms);
    CheckPowerSuffices(rooms);
    CheckMissions(rooms);

    const auto kinds = Catalogue::Visitors();
    // An empty list counts as none open, so having no kinds at all is refused too.
    if (std::ranges::none_of(kinds, [](const auto* kind) { return kind->IsOpen; })) {
        throw Engine::Error("{}: IsOpen: one kind must be open from the start",
                            Core::World::Visitors::Data::VisitorConfig::Path);
    }
}

} // namespace Game::Data
