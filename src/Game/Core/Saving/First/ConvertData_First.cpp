/*
 * Turns the JSON of a first-version save into today's record. The text is parsed into the old
 * structs, the parts whose shape has not changed are copied over, and Rooms flattens exterior,
 * departments and hallway into one list of rooms. Old ids go through the room tables on the way,
 * and staff becomes at most one manager.
 */
#include "Game/Core/Saving/First/ConvertData_First.h"

#include "Engine/Storage/Json.h"
#include "Engine/Timing/Clock.h"
#include "Game/Core/Saving/First/GameInfo_First.h"

#include <algorithm>
#include <array>

namespace Game::Core::Saving::First::ConvertData_First {

namespace {

using World::Rooms::Data::RoomStateData;

/// The rooms of the departments and of the hallway's parts, from old id 1 on.
constexpr std::array DepartmentRooms{2, 3, 4, 5, 8, 9, 7, 10, 11};
constexpr std::array HallwayRooms{6, 12, 17};
/// The one part of the exterior that became a room, under the same id.
constexpr int ExteriorId = 1;
/// The place of a hallway or exterior part that became the room's own level.
constexpr int ImprovementPlaceId = 1;
constexpr int ManagerOfStaff = 1;

// Old ids count from 1, the tables from 0: department 5 reads rooms[4] and becomes room 8, hallway
// part 2 becomes room 12. An id outside the table, such as 0 or 10 for a department, is returned
// unchanged.
int RoomId(std::span<const int> rooms, int oldId) {
    return oldId >= 1 && oldId <= std::ssize(rooms) ? rooms[oldId - 1] : oldId;
}

Game::Data::ImprovedStateData Improvable(const ImprovedPlace_First& place) {
    return {.Id = place.Id, .Upgrade = {.Level = place.Level}};
}

RoomStateData RoomOfPart(int id, const std::vector<HallwayImprovedPlace_First>& places) {
    RoomStateData room{.Id = id};
    // Without such a place the room keeps its default improvement.
    const auto improvement = std::ranges::find(places, ImprovementPlaceId, &HallwayImprovedPlace_First::Id);
    if (improvement != places.end()) {
        room.Improvement = Improvable(improvement->ImprovedPlace);
    }
    for (const auto& place : places) {
        // The outer id decides which place is the room's level, the inner one numbers the item.
        // With the level taken out the items move down by one, so inner id 2 becomes 1. The
        // subtraction is done in 64 bits because the lowest int has no int below it.
        if (place.Id != ImprovementPlaceId) {
            auto& item = room.Content.Content.emplace_back(Improvable(place.ImprovedPlace));
            item.Id = static_cast<int>(std::int64_t{item.Id} - 1);
        }
    }
    return room;
}

RoomStateData RoomOfDepartment(const Department_First& department) {
    RoomStateData room{.Id = RoomId(DepartmentRooms, department.Id),
                       .Improvement = Improvable(department.Payment.Imvrovement)};
    for (const CashRegister_First& till : department.Payment.CashRegisters.Content) {
        room.Service.Content.push_back({.Id = till.Id,
                                        .VisitorCount = till.CustomersCount,
                                        .Timer = till.Timer,
                                        .Improved = Improvable(till.ImprovedPlace)});
    }
    room.Content.VisitorCount = department.DepartmentContent.CustomersCount;
    // Unlike the places of a hallway part, these keep their ids, since a department's level is
    // stored apart from them, under Payment.
    for (const ImprovedPlace_First& place : department.DepartmentContent.Content) {
        room.Content.Content.push_back(Improvable(place));
    }
    return room;
}

std::vector<RoomStateData> Rooms(const WorldState_First& world) {
    std::vector<RoomStateData> rooms;
    for (const PartExterior_First& part : world.Exterior.PartExteriorCollection) {
        if (part.Id == ExteriorId) {
            rooms.push_back(RoomOfPart(ExteriorId, part.Content));
        }
    }
    for (const Department_First& department : world.Shop.Departments.Content) {
        // A closed department gets no room at all, not a room of level 0.
        if (department.IsOpen) {
            rooms.push_back(RoomOfDepartment(department));
        }
    }
    for (const PartHallway_First& part : world.Shop.Hallway.PartHallwayCollection) {
        rooms.push_back(RoomOfPart(RoomId(HallwayRooms, part.Id), part.Content));
    }
    return rooms;
}

// Only the first two employees count, and either one is enough for the manager. A list of fewer
// than two gives no manager, whatever it holds.
Purchasing::Data::ManagerOfferSetStateData Managers(const Staff_First& staff) {
    const auto& employees = staff.EmployeeGroup.Content;
    if (employees.size() >= 2 && (employees[0].IsPurchased || employees[1].IsPurchased)) {
        return {.Managers = {{.Id = ManagerOfStaff, .IsPurchased = true}}};
    }
    return {};
}

// Seconds since local midnight, with fractions: half past seven in the morning gives 27000.
double LocalSecondsOfDay() {
    const auto local = Engine::Clock::Current().ToLocal(Engine::Now());
    return std::chrono::duration<double>(local - std::chrono::floor<std::chrono::days>(local)).count();
}

} // namespace

Data::GameInfoStateData GetConvertedData(std::string_view data) {
    const auto old = Engine::FromJson<GameInfo_First>(data);
    if (!old.GameCore) {
        throw Engine::Error("This is no first-version save: it has no GameCore");
    }
    Data::GameInfoStateData record;
    record.IsNew = old.IsNew;
    record.SystemInfo = old.SystemInfo;
    // The copied SystemInfo still has the old version. Left so, the record would be taken for a
    // first-version save when it is next read, and converted again.
    record.SystemInfo.BundleVersionCode = Data::CurrentVersion;
    record.TutorialInfo = old.TutorialInfo;
    record.OfflineEarnings = old.OfflineEarnings;
    // The first version had no clock of its own.
    record.World.WorldTime.Value = LocalSecondsOfDay();
    record.World.Currency = old.GameCore->Currency;
    record.World.Building.Rooms.Content = Rooms(old.GameCore->World);
    record.Purchases.AdsBonuses = old.Purchases.AdsBonuses;
    record.Purchases.DisabledAds = old.Purchases.DisabledAds;
    record.Purchases.Managers = Managers(old.Purchases.Staff);
    return record;
}

} // namespace Game::Core::Saving::First::ConvertData_First
