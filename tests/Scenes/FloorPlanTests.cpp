/*
 * Checks the floor plan both as loaded content gives it and as small plans written to show a
 * single rule. The content tests look for paths over a navigation mesh from the door to the spots
 * gathered from rooms and street, and match the plan against the catalogue by id. The fixture
 * writes room files into a temporary folder and loads them, to check how spots are placed and how
 * mistakes are worded. The last two tests build their plans in memory. Wherever content is loaded,
 * a TestRun is created first and stays alive during the load.
 */
#include "Engine/Storage/Resources.h"
#include "Game/Data/Catalogue.h"
#include "Scenes/World/FloorPlan.h"
#include "Scenes/World/Walkways.h"
#include "Support/TestRun.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Scenes::World {
namespace {

// A spot in world coordinates. Several may share a name, so a failure message needs the position
// as well to tell them apart.
struct Destination {
    std::string Name;
    Engine::Vector3 Position;
};

// Turns an area into five destinations, its middle and its four corners, so that an obstacle over
// one corner is noticed even when the middle is free. An Area is flat: its y becomes the world's
// z.
std::vector<Destination> DestinationsIn(const RoomPlan& room) {
    std::vector<Destination> destinations;
    const auto addArea = [&](const std::string& name, const Area& area) {
        destinations.push_back({name, area.Middle()});
        for (const float x : {area.Min.x, area.Max.x}) {
            destinations.push_back({name, {x, 0, area.Min.y}});
            destinations.push_back({name, {x, 0, area.Max.y}});
        }
    };
    // An Empty room loads without an Entrance, as the fixture's rooms do, so there is none to try.
    if (room.Kind != RoomKind::Empty) {
        addArea("Entrance", room.Entrance);
    }
    if (!room.ServicePlaces.empty()) {
        addArea("Gathering", room.Gathering);
    }
    for (const ServicePlacePlan& place : room.ServicePlaces) {
        // Every position in the queue is tried, not just its front.
        for (const Spot& spot : place.WorldQueue()) {
            destinations.push_back({place.Name + " queue", spot.Position});
        }
        destinations.push_back({place.Name + " exit", place.WorldExit().Position});
    }
    for (const ContentPlan& content : room.Contents) {
        for (const SeatPlan& seat : content.WorldSeats()) {
            // People walk to From, so that is what must be reachable, not the seat's own At.
            destinations.push_back({content.Name, seat.From.Position});
        }
        for (const Spot& stand : content.WorldStands()) {
            destinations.push_back({content.Name, stand.Position});
        }
    }
    return destinations;
}

/// The game's, or the folder that MARIGOLD_CONTENT names, so that an author can try a mall of their own.
std::string ContentToWalk() {
    // getenv gives null for a variable that is not set, and a std::string must not be built from
    // null.
    const char* folder = std::getenv("MARIGOLD_CONTENT");
    return folder != nullptr ? folder : "";
}

TEST(FloorPlan, EverySpotCanBeReachedFromTheDoor) {
    const Support::TestRun run({.ContentFolder = ContentToWalk()});
    const FloorPlan plan = FloorPlan::Load();
    const Engine::NavMesh mesh(Floors(plan), Obstacles(plan));
    const StreetPlan& street = plan.Site.Street;
    // The end of the first way in from the left serves as the door. Both that list and its first
    // path must have an entry.
    const Engine::Vector3 door = street.LeftInto.front().back().Position;

    std::vector<Engine::Vector3> corners;
    // The message gives the spot relative to origin: room spots are told from their room's corner,
    // street spots in world coordinates. ADD_FAILURE does not stop the test, so one run lists all
    // the bad spots.
    const auto expectReachable = [&](const std::string& name, Engine::Vector3 spot, Engine::Vector3 origin) {
        const bool isClear = mesh.Contains(spot);
        // The path is only searched for when the spot is on the mesh. So "blocked" means off the
        // mesh, and "cut off" means on it but without a path from the door.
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
    // Pointers, because a braced list of the ways themselves would copy them.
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

// Works for plan and catalogue items alike, as long as they have an Id. The order is kept, so
// comparing two results also demands the same order.
template <class Items>
std::vector<int> IdsOf(const Items& items) {
    std::vector<int> ids;
    for (const auto& item : items) {
        ids.push_back(item.Id);
    }
    return ids;
}

TEST(FloorPlan, HasAPlaceForAllThatCanBeBought) {
    const Support::TestRun run;
    const FloorPlan plan = FloorPlan::Load();

    ASSERT_EQ(plan.Rooms.size(), Game::Data::Catalogue::Rooms().size());
    for (const auto& config : Game::Data::Catalogue::Rooms()) {
        const RoomPlan& room = plan.Room(config.Id);
        SCOPED_TRACE(room.Name);
        EXPECT_EQ(IdsOf(room.ServicePlaces), IdsOf(config.ServicePlaces));
        EXPECT_EQ(IdsOf(room.Contents), IdsOf(config.Content));
        EXPECT_EQ(room.Administrator.has_value(), config.Administrator.IsAvailable);
        // The highest level must reach the third look.
        EXPECT_EQ(room.Improvement.LookAt(config.Improvement.UpgradeLevelData.MaximumLevel), 3);
    }

    const auto cars = Game::Data::Catalogue::DeliveryCars();
    // Stops the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(plan.Site.Yard.Bays.size(), cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(plan.Site.Yard.Bays[i].CarId, cars[i]->Id);
        EXPECT_EQ(plan.Site.Yard.Bays[i].IsPremium, cars[i]->ClassType == Game::Data::ClassType::Premium);
    }
}

/// The keys that every room needs and that these tests leave alone.
constexpr std::string_view Basics = R"("Doors": [], "Colors": {}, "Improvement": {"Model": "Models/Cafe/Decor"}})";

/// A content folder with the game's own site, an empty room in the north-west and one more room.
class TwoRooms : public testing::Test {
protected:
    TwoRooms() {
        // Needed while the site is read through Resources, and gone when the constructor ends,
        // before LoadWith starts a run of its own.
        const Support::TestRun game;
        _content.Write("Building/Site.json", Engine::Resources::Current().ReadText("Building/Site"));
        // The doubled brace is fmt's escape for one brace. The room's closing brace comes from the
        // end of Basics.
        _content.Write("Building/Rooms/1.json",
                       fmt::format(R"({{"Id": 1, "Name": "Store", "Kind": "Empty", "Ground": [-20, -20, 8, 8],
                           "Contents": [], {})",
                                   Basics));
    }

    /// The room's Kind is Empty and it has no Contents unless the keys say otherwise.
    FloorPlan LoadWith(std::string_view roomKeys) const {
        std::string text = fmt::format(R"({{{}, "Name": "Shop", )", roomKeys);
        // This is a search in the text, so a key must be followed directly by its colon, or the
        // default is added beside it. The keys must not end in a comma, as one is added after
        // them.
        for (const auto& [key, value] : {std::pair{"Kind", R"("Empty")"}, std::pair{"Contents", "[]"}}) {
            if (roomKeys.find(fmt::format(R"("{}":)", key)) == std::string_view::npos) {
                text += fmt::format(R"("{}": {}, )", key, value);
            }
        }
        _content.Write("Building/Rooms/2.json", text.append(Basics));
        const Support::TestRun run({.ContentFolder = _content.Path()});
        return FloorPlan::Load();
    }

private:
    Support::TemporaryFolder _content;
};

TEST_F(TwoRooms, SpotsMoveWithTheirRoomAndTurnWithTheirPiece) {
    const FloorPlan plan = LoadWith(R"("Id": 2, "Ground": [10, -30, 6, 6], "Entrance": [1, 1, 2, 2], "Contents": [
        {"Id": 1, "Name": "Bench", "Model": "Bench", "Pieces": [[2, 3, 90]], "Seconds": [3, 6],
         "Seats": [{"At": [0, 1, 180, 0.25], "From": [0, 2]}]}])");

    // The seat's offset (0, 1), turned by the piece's 90 degrees, becomes (1, 0). With the piece
    // at (2, 3) and the room at (10, -30), x is 10 + 2 + 1 = 13 and z is -30 + 3 + 0 = -27. The
    // turns add up: 180 + 90 = 270.
    const Spot seat = plan.Room(2).Contents.at(0).WorldSeats().at(0).At;
    EXPECT_LT(glm::distance(seat.Position, Engine::Vector3(13, 0.25F, -27)), 0.001F);
    EXPECT_EQ(seat.Turn, 270);
    EXPECT_EQ(plan.Room(2).Entrance.Middle(), Engine::Vector3(12, 0, -28));
}

TEST_F(TwoRooms, AMistakeIsReportedWithItsFileAndKey) {
    const std::string sound = R"("Id": 2, "Ground": [0, 0, 6, 6], )";
    // Room keys, each with a part of the message they must cause. In the overlap case, Store
    // covers -20 to -12 both ways, so a room that starts at (-13, -15) reaches into it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Id": 1, "Ground": [0, 0, 6, 6])", "Id: Store has it too"},
        {R"("Id": 2, "Ground": [-13, -15, 6, 6])", "Ground: it overlaps Store"},
        {R"("Id": 2)", "Ground: the key is missing"},
        {sound + R"("Kind": "Shop")", "Entrance: the key is missing"},
        {sound + R"("Kind": "Shop", "Entrance": [1, 1, 1, 1])", "Visits: the key is missing"},
        {sound + R"("Administrator": [1])", "Administrator: expected [x, z]"},
        {sound + R"("Contents": [{"Id": 1, "Name": "Rack"}])", "Contents[0].Model: the key is missing"},
        {sound + R"("Contents": [{"Id": 1, "Name": "Rack", "Model": "Rack", "Pieces": []}])", "Rack: it needs a piece"},
        {sound + R"("Contents": [{"Id": 1, "Name": "Rack", "Model": "Rack", "Pieces": [[1, 1]], "Stands": [[0, 1]]}])",
         "Contents[0].Seconds: the key is missing"},
        {sound + R"("Contents": [{"Id": 1, "Name": "Rack", "Model": "Rack", "Pieces": [[1, 1]], "Stands": [[0, 1]],
            "Seconds": [0, 4]}])",
         "Contents[0].Seconds: expected the least and the most"},
        {sound + R"("Gathering": [1, 1, 1, 1], "ServicePlaces": [{"Id": 1, "Name": "Till", "Model": "Till",
            "Pieces": [[1, 1]], "Staff": [0, 0], "Queue": [], "Exit": [0, 1]}])",
         "Till: it needs one piece and a queue"},
        {sound + R"("Kind": "Shop", "Visits": [1, 1], "Entrance": [1, 1, 1, 1], "Gathering": [1, 1, 1, 1],
            "ServicePlaces": [{"Id": 1, "Name": "Till", "Model": "Till", "Pieces": [[1, 1]], "Staff": [0, 0],
            "Queue": [[0, 1]], "Exit": [0, 1]}])",
         "StaffModel: the key is missing"},
        {sound + R"("Walls": "Room", "Wals": "Hall")", "Wals: unknown key"},
    };
    for (const auto& [keys, problem] : cases) {
        // Stays empty if nothing is thrown, and then both expectations fail.
        std::string message;
        try {
            LoadWith(keys);
        } catch (const Engine::Error& error) {
            message = error.what();
        }
        EXPECT_NE(message.find("Rooms/2.json"), std::string::npos) << message;
        EXPECT_NE(message.find(problem), std::string::npos) << message;
    }
}

TEST(FloorPlan, WallsLeaveGapsForDoorsAndAdjoiningRooms) {
    // Door distances count from the room's corner: the shop starts at 2, so a door from 1 to 3
    // leaves a gap from 3 to 5. The rooms meet at x = 0, where the shop keeps its wall and the
    // hall leaves out 2 to 8.
    const RoomPlan shop{.Ground = {{{-8, 2}, {0, 8}}}, .Doors = {{Side::East, 1, 3}}};
    const RoomPlan hall{.Ground = {{{0, 0}, {4, 12}}}, .Walls = WallStyle::Hall};
    const FloorPlan plan{.Rooms = {shop, hall}};
    // Joins the walls in the order WallsOf gives them, so the order is checked too. It prints the
    // extent along y, which suits the east and west sides.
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
    // Level 0 lies below the first threshold and still gets the first look, 5 already counts for
    // the second, and 99 stays at the last.
    for (const auto& [level, model] :
         {std::pair{0, "Table1"}, {4, "Table1"}, {5, "Table2"}, {15, "Table3"}, {99, "Table3"}}) {
        EXPECT_EQ(item.LookModel(item.LookAt(level)), model) << level;
    }
}

} // namespace
} // namespace Scenes::World
