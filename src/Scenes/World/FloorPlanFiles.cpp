/*
 * Reads the site and the rooms from the content folder into a FloorPlan and refuses content that
 * does not hold together. The site comes first, because the rooms borrow its default look levels.
 * A room is read, moved from its own corner into the world and then checked, by itself and against
 * the rooms before it. A separate pass over a loaded plan compares it with the game's
 * configurations, mostly in both directions. The first check that fails ends the work with an
 * Error.
 */
#include "Engine/Storage/Resources.h"
#include "Game/Data/Assets.h"
#include "Game/Data/Catalogue.h"
#include "Scenes/World/FloorPlan.h"

#include <algorithm>
#include <set>

namespace Scenes::World {

// These lists give the members by name, so a new field that is to come from the files needs an
// entry here. RoomPlan leaves out File, which Load sets itself. They have to stay in the namespace
// of the types, where Boost.Describe looks them up.
BOOST_DESCRIBE_ENUM(RoomKind, Empty, Cafe, Shop, Rest, Queue)
BOOST_DESCRIBE_ENUM(Side, North, West, South, East)
BOOST_DESCRIBE_ENUM(WallStyle, Room, Hall, None)
BOOST_DESCRIBE_STRUCT(ItemPlan, (), (Id, Name, Model, LookLevels, Pieces))
BOOST_DESCRIBE_STRUCT(ImprovementPlan, (ItemPlan), ())
BOOST_DESCRIBE_STRUCT(ServicePlacePlan, (ItemPlan), (Staff, Queue, Exit))
BOOST_DESCRIBE_STRUCT(SeatPlan, (), (At, From))
BOOST_DESCRIBE_STRUCT(ContentPlan, (ItemPlan),
                      (Seats, Stands, Seconds, Appeal, IsAdditional, VendingMachineIds, RubbishBinIds))
BOOST_DESCRIBE_STRUCT(DoorPlan, (), (Side, From, To))
BOOST_DESCRIBE_STRUCT(RoomPlan, (),
                      (Id, Name, Kind, IsCorridor, OpensWith, IsWaiting, Visits, Ground, Walls, Doors, Colors, Fixtures,
                       Emblem, Entrance, Gathering, Improvement, ServicePlaces, Contents, StaffModel,
                       AdministratorModel, Administrator))
BOOST_DESCRIBE_STRUCT(LoadPointPlan, (), (At, IsLeft, Way, Next))
BOOST_DESCRIBE_STRUCT(StreetPlan, (), (Pavements, LeftInto, RightInto, LeftOut, RightOut, LoadPoints))
BOOST_DESCRIBE_STRUCT(BayPlan, (), (CarId, IsPremium, Model, Parked, Arrival, Parking, Departure))
BOOST_DESCRIBE_STRUCT(AnnexPlan, (), (Ground, Model))
BOOST_DESCRIBE_STRUCT(YardPlan, (AnnexPlan), (Bays))
BOOST_DESCRIBE_STRUCT(ManagerPlan, (), (Id, Model, At))
BOOST_DESCRIBE_STRUCT(OfficePlan, (AnnexPlan), (Managers))
BOOST_DESCRIBE_STRUCT(CameraPlan, (), (Start, Size, MinimumSize, MaximumSize, Bounds))
BOOST_DESCRIBE_STRUCT(SitePlan, (),
                      (Scenery, BuildingSites, ImprovementLookLevels, LookLevels, Street, Yard, Office, Camera))

static void ReadJson(const Engine::JsonValue& json, Spot& spot) {
    // Read as a list of any length first, because the turn and the height may be left out.
    auto numbers = Engine::FromJson<std::vector<float>>(json);
    if (numbers.size() < 2 || numbers.size() > 4) {
        json.Fail("expected [x, z], [x, z, turn] or [x, z, turn, height]");
    }
    // Fills a missing turn and height with 0. The height comes last in the file but is the
    // position's y: [3, 5, 90] becomes x 3, y 0, z 5 with a turn of 90.
    numbers.resize(4);
    spot = {{numbers[0], numbers[3], numbers[1]}, numbers[2]};
}

static void ReadJson(const Engine::JsonValue& json, Area& area) {
    const auto numbers = Engine::FromJson<Engine::Vector4>(json);
    // An area that was read is therefore wider than 0, and CheckRoom takes any other width as a
    // sign that the key was not there.
    if (numbers[2] <= 0 || numbers[3] <= 0) {
        json.Fail("expected [x, z, width, depth] with a width and a depth above 0");
    }
    // The file gives a corner and a size, the plan keeps two corners: [2, 3, 4, 5] spans x 2 to 6
    // and z 3 to 8.
    area.Min = {numbers[0], numbers[1]};
    area.Max = area.Min + Engine::Vector2(numbers[2], numbers[3]);
}

// Sizes equal to the starting one pass. With a Size of 12, a MinimumSize of 8 is accepted and one
// of 15 throws.
void CameraPlan::Validate() const {
    if (MinimumSize > Size) {
        throw Engine::Error("MinimumSize: {} is above Size, {}: the view would be larger zoomed in", MinimumSize, Size);
    }
    if (MaximumSize < Size) {
        throw Engine::Error("MaximumSize: {} is below Size, {}: the view would be smaller zoomed out", MaximumSize,
                            Size);
    }
}

namespace {

// The arguments are worked out before the call, even when the check holds. A condition that looks
// into a list or through a pointer must therefore guard itself with && or follow an earlier
// Require that has already thrown.
void Require(bool holds, std::string_view key, std::string_view problem) {
    if (!holds) {
        throw Engine::Error("{}: {}", key, problem);
    }
}

// LookAt searches the list by halves and so needs it sorted, and LookModel needs at least one
// entry. Starting at 1 gives the first look to level 1.
void CheckLookLevels(const std::vector<int>& levels, std::string_view key) {
    Require(!levels.empty() && levels.front() == 1 && std::ranges::is_sorted(levels), key,
            "the look levels must rise from 1");
}

void CheckSite(const SitePlan& site) {
    CheckLookLevels(site.LookLevels, "LookLevels");
    CheckLookLevels(site.ImprovementLookLevels, "ImprovementLookLevels");
    Require(!site.BuildingSites.empty(), "BuildingSites", "it needs a model");
    const StreetPlan& street = site.Street;
    // CheckEveryRoomCanBeReached takes the last point of the first way in from the left without
    // looking, so neither the list nor a way may be empty.
    for (const auto* ways : {&street.LeftInto, &street.RightInto, &street.LeftOut, &street.RightOut}) {
        Require(!ways->empty() && std::ranges::none_of(*ways, &Path::empty), "Street",
                "each end needs a way in and a way out, and each way a point");
    }
    for (const LoadPointPlan& point : street.LoadPoints) {
        const std::vector<Path>& ways = point.IsLeft ? street.LeftInto : street.RightInto;
        // Way is tested before it is used as an index, and the order of the conditions must stay
        // so. std::ssize is signed, so the comparisons with the plan's int values stay signed too.
        Require(point.Way >= 0 && point.Way < std::ssize(ways) && point.Next >= 0 &&
                    point.Next < std::ssize(ways[point.Way]),
                "Street.LoadPoints", "there is no such way or point");
    }
    for (const BayPlan& bay : site.Yard.Bays) {
        // The shortest of the three paths decides, so one check covers them all.
        Require(std::min({bay.Arrival.size(), bay.Parking.size(), bay.Departure.size()}) >= 2, "Yard.Bays",
                "a path needs two points");
    }
}

// A template because a vector of a derived plan is no vector of ItemPlan. Ids are unique within
// one list only: a service place and a content of the same room may share one.
template <class Item>
void CheckItems(const std::vector<Item>& items) {
    std::set<int> ids;
    for (const ItemPlan& item : items) {
        Require(ids.insert(item.Id).second, item.Name, "its id is taken");
        Require(!item.Pieces.empty(), item.Name, "it needs a piece");
        CheckLookLevels(item.LookLevels, item.Name);
    }
}

// Expects a room that Settle has been through, since look levels that the file leaves out are
// filled in there and would fail here as an empty list. Settle moves both corners of an area
// alike, so a width still shows whether its key was given.
void CheckRoom(const RoomPlan& room) {
    Require(room.Ground.Size().x > 0, "Ground", "the key is missing");
    CheckLookLevels(room.Improvement.LookLevels, "Improvement");
    CheckItems(room.ServicePlaces);
    CheckItems(room.Contents);
    Require(room.Kind == RoomKind::Empty || room.Entrance.Size().x > 0, "Entrance", "the key is missing");
    Require(room.ServicePlaces.empty() || room.Gathering.Size().x > 0, "Gathering", "the key is missing");
    for (const ServicePlacePlan& place : room.ServicePlaces) {
        // WorldStaff and WorldExit count from the first piece alone, so a second one would have a
        // queue but no staff.
        Require(place.Pieces.size() == 1 && !place.Queue.empty(), place.Name, "it needs one piece and a queue");
    }
    for (std::size_t i = 0; i < room.Contents.size(); ++i) {
        const ContentPlan& content = room.Contents[i];
        Require(content.Seats.empty() || content.Stands.empty(), content.Name, "it has both seats and stands");
        if (!content.Seats.empty() || !content.Stands.empty()) {
            Require(content.Seconds != Engine::Vector2(0), fmt::format("Contents[{}].Seconds", i),
                    "the key is missing");
        }
        // Appeal stands for free places, which only a café's content without seats or stands may
        // claim. Elsewhere it has to stay 0, and a negative one fails everywhere.
        const bool mayAppeal = room.Kind == RoomKind::Cafe && content.Seats.empty() && content.Stands.empty();
        Require(content.Appeal == 0 || (mayAppeal && content.Appeal > 0), content.Name,
                "only a café's content without seats or stands can have an appeal, and that above 0");
        for (const auto* ids : {&content.VendingMachineIds, &content.RubbishBinIds}) {
            // The ids go with the pieces one to one: three machines need three ids, or none at all
            // if the pieces are not of that kind.
            Require(ids->empty() || ids->size() == content.Pieces.size(), content.Name, "each piece needs one id");
        }
    }
    Require(room.Kind == RoomKind::Empty || room.Visits.x > 0, "Visits", "the key is missing");
    // The reverse is not asked: a rest room may have service places, and then needs a Gathering
    // and a StaffModel like the others.
    Require(!room.ServicePlaces.empty() || room.Kind == RoomKind::Empty || room.Kind == RoomKind::Rest, "ServicePlaces",
            "a café, a shop and a queue room need one");
    Require(room.ServicePlaces.empty() || !room.StaffModel.empty(), "StaffModel", "the key is missing");
    Require(!room.Administrator || !room.AdministratorModel.empty(), "AdministratorModel", "the key is missing");
}

void CheckAgainstOthers(const RoomPlan& room, const std::vector<RoomPlan>& rooms) {
    for (const RoomPlan& other : rooms) {
        // The room is recognised by its address, so it must be the element of the list and not a
        // copy. A copy would clash with its own id.
        if (&other == &room) {
            continue;
        }
        // How far the two rooms overlap in X and in Z, negative where they are apart. Both must
        // reach a wall's thickness to count: rooms at x 0 to 10 and 9.5 to 18 on the same Z from 0
        // to 8 share 0.5 by 8 and are refused, while 10 to 18 shares 0 and passes.
        const Engine::Vector2 shared =
            glm::min(room.Ground.Max, other.Ground.Max) - glm::max(room.Ground.Min, other.Ground.Min);
        Require(other.Id != room.Id, "Id", fmt::format("{} has it too", other.Name));
        Require(std::min(shared.x, shared.y) < Wall::Thickness, "Ground", fmt::format("it overlaps {}", other.Name));
    }
}

/// Fills in the site's defaults, and moves all that counts from the room's corner into the world.
void Settle(RoomPlan& room, const SitePlan& site) {
    // The corner has no turn, so carrying only shifts: with the corner at x 10, z 4, a piece at
    // [2, 3] moves to x 12, z 7. A second run would shift everything again. Queues, seats and
    // stands stay as they are, since they count from their piece, and doors keep their distance
    // along the wall.
    const Spot corner{room.Corner()};
    const auto settle = [&corner](ItemPlan& item, const std::vector<int>& lookLevels) {
        if (item.LookLevels.empty()) {
            item.LookLevels = lookLevels;
        }
        for (Spot& piece : item.Pieces) {
            piece = corner.Carry(piece);
        }
    };
    room.Improvement.Name = "Improvement";
    // One piece at the room's own origin, set before the call below so that it is moved to the
    // corner with the rest.
    room.Improvement.Pieces = {Spot{}};
    settle(room.Improvement, site.ImprovementLookLevels);
    for (ItemPlan& place : room.ServicePlaces) {
        settle(place, site.LookLevels);
    }
    for (ItemPlan& content : room.Contents) {
        settle(content, site.LookLevels);
    }
    for (Area* area : {&room.Entrance, &room.Gathering}) {
        area->Min += room.Ground.Min;
        area->Max += room.Ground.Min;
    }
    if (room.Administrator) {
        room.Administrator = corner.Carry(*room.Administrator);
    }
}

// Compares both ways. A plan without a configuration is reported with its index in the list, while
// a configuration without a plan has no entry to point to and is reported under the list's key.
template <class Plan>
void MatchItems(const std::vector<Plan>& plans, const std::vector<Game::Data::Configs::ImprovedConfig>& configs,
                std::string_view key, std::string_view noun, int roomId) {
    for (std::size_t i = 0; i < plans.size(); ++i) {
        Require(Game::Data::FindById(configs, plans[i].Id) != nullptr, fmt::format("{}[{}].Id", key, i),
                fmt::format("room {} in Data/Rooms/ has no {} {}", roomId, noun, plans[i].Id));
    }
    for (const auto& config : configs) {
        Require(std::ranges::find(plans, config.Id, &ItemPlan::Id) != plans.end(), key,
                fmt::format("there is none for the {} {} of room {} in Data/Rooms/", noun, config.Id, roomId));
    }
}

void MatchRoom(const RoomPlan& room) {
    const auto& configs = Game::Data::Catalogue::Rooms();
    const auto* config = Game::Data::FindById(configs, room.Id);
    // Has to come before the lines below, which read through the pointer.
    Require(config != nullptr, "Id", fmt::format("Data/Rooms/ has no room {}", room.Id));
    MatchItems(room.ServicePlaces, config->ServicePlaces, "ServicePlaces", "service place", room.Id);
    MatchItems(room.Contents, config->Content, "Contents", "content", room.Id);
    // Fails both ways: for an administrator that the configuration lacks, and for one that has no
    // place in the plan.
    Require(room.Administrator.has_value() == config->Administrator.IsAvailable, "Administrator",
            fmt::format("room {} in Data/Rooms/ has {} administrator", room.Id,
                        config->Administrator.IsAvailable ? "an" : "no"));
}

void MatchSite(const SitePlan& site) {
    const auto cars = Game::Data::Catalogue::DeliveryCars();
    for (std::size_t i = 0; i < site.Yard.Bays.size(); ++i) {
        const BayPlan& bay = site.Yard.Bays[i];
        const auto car = std::ranges::find(cars, bay.CarId, &Game::Data::Configs::DeliveryCarConfig::Id);
        // Throws when the search ran to the end, so the class can be read through the iterator
        // below.
        Require(car != cars.end(), fmt::format("Yard.Bays[{}].CarId", i),
                fmt::format("Data/DeliveryCars/ has no car {}", bay.CarId));
        // An equality, so a Premium car without the mark is refused as well as a mark on any other
        // car. The key may be left out, which leaves it false.
        Require(bay.IsPremium == ((*car)->ClassType == Game::Data::ClassType::Premium),
                fmt::format("Yard.Bays[{}].IsPremium", i), "it must be true for a car of the class Premium only");
    }
    for (const auto* car : cars) {
        Require(std::ranges::find(site.Yard.Bays, car->Id, &BayPlan::CarId) != site.Yard.Bays.end(), "Yard.Bays",
                fmt::format("there is no bay for the car {} of Data/DeliveryCars/", car->Id));
    }
    const auto managers = Game::Data::Catalogue::Managers();
    for (std::size_t i = 0; i < site.Office.Managers.size(); ++i) {
        const int id = site.Office.Managers[i].Id;
        Require(std::ranges::find(managers, id, &Game::Purchasing::Configs::ManagerOfferConfig::Id) != managers.end(),
                fmt::format("Office.Managers[{}].Id", i), fmt::format("Purchasing/Managers/ has no manager {}", id));
    }
}

} // namespace

// Naming puts the file in front of each message, as the checks inside know only the key. Room
// files come from File, which Load has stored for this.
void FloorPlan::CheckAgainstConfigurations() const {
    Naming(Engine::Resources::NameOf("Building/Site"), [this] { MatchSite(Site); });
    for (const RoomPlan& room : Rooms) {
        Naming(room.File, [&room] { MatchRoom(room); });
    }
    // The other direction: a configured room that has no plan has no file to name either, so the
    // message starts with the configurations' folder.
    for (const auto& config : Game::Data::Catalogue::Rooms()) {
        Require(std::ranges::find(Rooms, config.Id, &RoomPlan::Id) != Rooms.end(), "Data/Rooms/",
                fmt::format("room {} has no floor plan in Building/Rooms/", config.Id));
    }
}

FloorPlan FloorPlan::Load() {
    const Engine::Resources& resources = Engine::Resources::Current();
    FloorPlan plan;
    resources.Parse("Building/Site", [&](const Engine::JsonValue& json) {
        Engine::ReadJson(json, plan.Site);
        CheckSite(plan.Site);
    });
    for (const std::string& path : resources.List("Building/Rooms/")) {
        resources.Parse(path, [&](const Engine::JsonValue& json) {
            // The room is added first and filled in place, because CheckAgainstOthers knows it by
            // its address in the list. The reference holds until the next room is added, which is
            // after this step has ended.
            RoomPlan& room = plan.Rooms.emplace_back();
            Engine::ReadJson(json, room);
            room.File = Engine::Resources::NameOf(path);
            // Settle goes first, as CheckRoom needs the default look levels in place. The last
            // check sees only the rooms read so far, so each pair is compared once, when the later
            // one arrives.
            Settle(room, plan.Site);
            CheckRoom(room);
            CheckAgainstOthers(room, plan.Rooms);
        });
    }
    return plan;
}

} // namespace Scenes::World
