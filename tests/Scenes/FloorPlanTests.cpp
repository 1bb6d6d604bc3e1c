#include "Scenes/World/FloorPlan.h"
#include "Scenes/World/Walkways.h"
#include "Support/TestRun.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Scenes::World {
namespace {

struct Destination {
    std::string Name;
    Engine::Vector3 Position;
};

std::vector<Destination> DestinationsIn(const RoomPlan& room) {
    std::vector<Destination> destinations;
    const auto addArea = [&](const std::string& name, const Area& area) {
        destinations.push_back({name, area.Middle()});
        for (const float x : {area.Min.x, area.Max.x}) {
            destinations.push_back({name, {x, 0, area.Min.y}});
            destinations.push_back({name, {x, 0, area.Max.y}});
        }
    };
    if (room.Kind != RoomKind::Empty) {
        addArea("Entrance", room.Entrance);
    }
    if (!room.ServicePlaces.empty()) {
        addArea("Gathering", room.Gathering);
    }
    for (const ServicePlacePlan& place : room.ServicePlaces) {
        for (const Spot& spot : place.WorldQueue()) {
            destinations.push_back({place.Name + " queue", spot.Position});
        }
        destinations.push_back({place.Name + " exit", place.WorldExit().Position});
    }
    for (const ContentPlan& content : room.Contents) {
        for (const SeatPlan& seat : content.WorldSeats()) {
            destinations.push_back({content.Name, seat.From.Position});
        }
        for (const Spot& stand : content.WorldStands()) {
            destinations.push_back({content.Name, stand.Position});
        }
    }
    return destinations;
}

TEST(FloorPlan, EverySpotCanBeReachedFromTheDoor) {
    const Support::TestRun run;
    const FloorPlan plan = FloorPlan::Load();
    const Engine::NavMesh mesh(Floors(plan), Obstacles(plan));
    const StreetPlan& street = plan.Site.Street;
    const Engine::Vector3 door = street.LeftInto.front().back().Position;

    std::vector<Engine::Vector3> corners;
    const auto expectReachable = [&](const std::string& name, Engine::Vector3 spot, Engine::Vector3 origin) {
        const bool isClear = mesh.Contains(spot);
        if (!isClear || !mesh.FindPath(door, spot, corners)) {
            ADD_FAILURE() << fmt::format("{} at [{:.2f}, {:.2f}] is {}", name, spot.x - origin.x, spot.z - origin.z,
                                         isClear ? "cut off" : "blocked");
        }
    };
    for (const RoomPlan& room : plan.Rooms) {
        for (const Destination& destination : DestinationsIn(room)) {
            expectReachable(room.Name + " " + destination.Name, destination.Position, room.Corner());
        }
    }
    for (const auto* ways : {&street.LeftInto, &street.RightInto, &street.LeftOut, &street.RightOut}) {
        for (const Path& way : *ways) {
            for (const Spot& point : way) {
                expectReachable("A way point", point.Position, {});
            }
        }
    }
    for (const LoadPointPlan& point : street.LoadPoints) {
        expectReachable("A load point", point.At.Position, {});
    }
}

TEST(FloorPlan, WallsLeaveGapsForDoorsAndAdjoiningRooms) {
    const RoomPlan shop{.Ground = {{{-8, 2}, {0, 8}}}, .Doors = {{Side::East, 1, 3}}};
    const RoomPlan hall{.Ground = {{{0, 0}, {4, 12}}}, .Walls = WallStyle::Hall};
    const FloorPlan plan{.Rooms = {shop, hall}};
    const auto stretches = [&plan](const RoomPlan& room, Side side) {
        std::string text;
        for (const Wall& wall : plan.WallsOf(room)) {
            if (wall.Side == side) {
                text += fmt::format("{}-{} {};", wall.Ground.Min.y, wall.Ground.Max.y, wall.IsTall ? "tall" : "low");
            }
        }
        return text;
    };

    EXPECT_EQ(stretches(shop, Side::East), "2-3 low;5-8 low;");
    EXPECT_EQ(stretches(shop, Side::West), "2-8 tall;");
    EXPECT_EQ(stretches(hall, Side::West), "0-2 low;8-12 low;");
    EXPECT_EQ(stretches(hall, Side::East), "0-12 low;");
}

TEST(FloorPlan, LookFollowsLevel) {
    const ItemPlan item{.Model = "Table", .LookLevels = {1, 5, 15}};
    for (const auto& [level, model] :
         {std::pair{0, "Table1"}, {4, "Table1"}, {5, "Table2"}, {15, "Table3"}, {99, "Table3"}}) {
        EXPECT_EQ(item.LookModel(item.LookAt(level)), model) << level;
    }
}

} // namespace
} // namespace Scenes::World
