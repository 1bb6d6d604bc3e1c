#pragma once

// The mall as content/Building describes it. The files count from each room's own corner; once loaded, every position
// is in the world, except for an item's spots, which count from each of its pieces.

#include "Engine/Core/Error.h"
#include "Engine/Core/Math.h"
#include "Engine/Storage/Record.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Scenes::World {

/// Runs a step of building the mall, and puts the place in the content before the message of its Error: a file such
/// as "Building/Rooms/03-Cafe.json", or a key such as "Contents[2].Model".
template <class Step>
decltype(auto) Naming(std::string_view place, const Step& step) {
    try {
        return step();
    } catch (const Engine::Error& error) {
        throw Engine::Error("{}: {}", place, error.what());
    }
}

/// Where something stands and which way it faces.
struct Spot {
    Engine::Vector3 Position{0};
    /// In degrees: 0 faces the street (+Z) and 90 faces +X.
    float Turn = 0;

    Engine::Quaternion Rotation() const { return Engine::Yaw(Turn); }
    /// Where a spot ends up that counts from this one.
    Spot Carry(const Spot& local) const;
};

/// A rectangle on the ground; its `y` is the world's Z.
struct Area : Engine::Box2 {
    Engine::Vector3 Middle() const { return {Center().x, 0, Center().y}; }
};

/// What the camera is to show: a point, and the metres around it that have to fit.
struct View {
    Engine::Vector3 Target{0};
    float Radius = 1;
};

/// Something that the player improves. Its pieces all show the same look.
struct ItemPlan {
    static constexpr std::string_view OptionalKeys[] = {"LookLevels"};

    int Id = 1;
    /// Of its scene object.
    std::string Name;
    /// The looks are this path followed by 1, 2 and so on.
    std::string Model;
    /// The level at which each look appears, rising from 1. The site's list unless the item has its own.
    std::vector<int> LookLevels;
    std::vector<Spot> Pieces;

    int LookCount() const { return static_cast<int>(LookLevels.size()); }
    /// Looks count from 1.
    std::string LookModel(int look) const;
    int LookAt(int level) const;
    /// The first piece, and those of the others that stand near it.
    View CloseUp() const;
};

/// A room's own looks, which stand in its north-west corner.
struct ImprovementPlan : ItemPlan {
    /// It needs only its model.
    static constexpr std::string_view OptionalKeys[] = {"Id", "Name", "Pieces"};
};

/// A counter or a till: one piece.
struct ServicePlacePlan : ItemPlan {
    Spot Staff;
    /// Head first.
    std::vector<Spot> Queue;
    /// Where a served visitor steps aside to.
    Spot Exit;

    Spot WorldStaff() const { return Pieces.front().Carry(Staff); }
    std::vector<Spot> WorldQueue() const;
    Spot WorldExit() const { return Pieces.front().Carry(Exit); }
};

struct SeatPlan {
    /// Where the visitor sits. Its height is how much higher the seat is than an ordinary chair.
    Spot At;
    /// Where the visitor walks to before sitting down, and stands again afterwards.
    Spot From;
};

/// A content has seats (a rest place), stands (an inspection place) or neither (an empty place).
struct ContentPlan : ItemPlan {
    /// Seconds only where there are seats or stands.
    static constexpr std::string_view OptionalKeys[] = {
        "Seats", "Stands", "Seconds", "IsAdditional", "Appeal", "VendingMachineIds", "RubbishBinIds"};
    static constexpr Engine::Sense Senses[] = {{"Seconds", Engine::Meaning::Span}};

    std::vector<SeatPlan> Seats;
    std::vector<Spot> Stands;
    /// The shortest and the longest stay.
    Engine::Vector2 Seconds{0};
    /// For a café's empty place: it counts as that many free places, and so brings more visitors to the mall.
    int Appeal = 0;
    /// In a waiting content: visitors call here on their way to the main group.
    bool IsAdditional = false;
    /// If the pieces are vending machines or rubbish bins: the id of each.
    std::vector<int> VendingMachineIds;
    std::vector<int> RubbishBinIds;

    /// Those of all the pieces.
    std::vector<SeatPlan> WorldSeats() const;
    std::vector<Spot> WorldStands() const;
};

enum class RoomKind { Empty, Cafe, Shop, Rest, Queue };

/// North (-Z) and west (-X) are the far sides.
enum class Side { North, West, South, East };

enum class WallStyle {
    /// Tall on the far sides and low on the near ones.
    Room,
    /// Low, and only where no other room adjoins.
    Hall,
    None
};

struct DoorPlan {
    World::Side Side = Side::South;
    /// Metres along the wall, from its north or west end.
    float From = 0;
    float To = 0;
};

/// A stretch of wall, just inside its room's edge.
struct Wall {
    static constexpr float Thickness = 0.25F;

    World::Side Side = Side::South;
    Area Ground;
    bool IsTall = false;
};

struct RoomPlan {
    /// Visits unless the room is empty, Entrance likewise, Gathering and StaffModel with service places, and
    /// AdministratorModel with an administrator.
    static constexpr std::string_view OptionalKeys[] = {
        "IsCorridor", "OpensWith", "IsWaiting", "Visits",        "Walls",      "Fixtures",
        "Emblem",     "Entrance",  "Gathering", "ServicePlaces", "StaffModel", "AdministratorModel"};
    static constexpr Engine::Sense Senses[] = {{"Visits", Engine::Meaning::Span}};

    int Id = 0;
    /// Of its scene object.
    std::string Name;
    RoomKind Kind = RoomKind::Empty;
    /// Visitors pass through it between the ordinary rooms.
    bool IsCorridor = false;
    /// The room whose opening opens this one; 0 if the player buys it.
    int OpensWith = 0;
    /// Its contents form a main and an additional group.
    bool IsWaiting = false;
    /// The fewest and the most contents that one visitor uses.
    Engine::Vector2Int Visits{0};

    Area Ground;
    WallStyle Walls = WallStyle::Room;
    std::vector<DoorPlan> Doors;
    /// Fills the slots of the models that make the floor, the walls and the building site.
    std::map<std::string, std::string> Colors;
    /// A model that stands in the open room at every level; may be empty.
    std::string Fixtures;
    /// The model on the board of its building site.
    std::string Emblem;

    /// Where arriving visitors gather; unused in an empty room.
    Area Entrance;
    /// Where they gather before they choose a queue; unused without service places.
    Area Gathering;

    ImprovementPlan Improvement;
    std::vector<ServicePlacePlan> ServicePlaces;
    std::vector<ContentPlan> Contents;

    std::string StaffModel;
    std::string AdministratorModel;
    std::optional<Spot> Administrator;
    /// Below the content folder, for messages; not a key.
    std::string File;

    Engine::Vector3 Corner() const { return {Ground.Min.x, 0, Ground.Min.y}; }
    View Overview() const;
};

using Path = std::vector<Spot>;

/// A spot in the street for one of the first visitors, who goes on to the point `Next` of a way in.
struct LoadPointPlan {
    Spot At;
    bool IsLeft = true;
    int Way = 0;
    int Next = 0;
};

struct StreetPlan {
    /// The ground outside the rooms that visitors walk on.
    std::vector<Area> Pavements;
    /// From an end of the street to the mall's door, and from the door to an end. Left is -X.
    std::vector<Path> LeftInto;
    std::vector<Path> RightInto;
    std::vector<Path> LeftOut;
    std::vector<Path> RightOut;
    /// In order of use.
    std::vector<LoadPointPlan> LoadPoints;
};

/// One delivery car's bay. Each path is a list of points for a spline to pass through.
struct BayPlan {
    static constexpr std::string_view OptionalKeys[] = {"IsPremium"};

    int CarId = 0;
    bool IsPremium = false;
    std::string Model;
    Spot Parked;
    /// From out of sight to just past the bay.
    Path Arrival;
    /// From there into the bay, in reverse.
    Path Parking;
    /// From the bay until out of sight.
    Path Departure;
};

/// A part of the site that is no room but opens a window when tapped.
struct AnnexPlan {
    Area Ground;
    /// Counts from the north-west corner.
    std::string Model;

    View Overview() const;
};

struct YardPlan : AnnexPlan {
    std::vector<BayPlan> Bays;
};

struct ManagerPlan {
    int Id = 0;
    std::string Model;
    Spot At;
};

struct OfficePlan : AnnexPlan {
    std::vector<ManagerPlan> Managers;
};

struct CameraPlan {
    static constexpr Engine::Sense Senses[] = {{"Size", Engine::Meaning::Positive},
                                               {"MinimumSize", Engine::Meaning::Positive},
                                               {"MaximumSize", Engine::Meaning::Positive}};

    /// The point on the ground in the middle of the screen.
    Spot Start;
    /// Half the screen's height in metres: at the start, zoomed in fully and zoomed out fully.
    float Size = 1;
    float MinimumSize = 1;
    float MaximumSize = 1;
    /// Where that point may be dragged to.
    Area Bounds;

    /// Zoomed in fully, the view is no larger than at the start, and zoomed out fully no smaller.
    void Validate() const;
};

struct SitePlan {
    /// Models in the world's coordinates that never change: ground, street, trees and neighbours.
    std::vector<std::string> Scenery;
    /// What stands in the middle of a closed room; the rooms take them in turn.
    std::vector<std::string> BuildingSites;
    std::vector<int> ImprovementLookLevels;
    std::vector<int> LookLevels;
    StreetPlan Street;
    YardPlan Yard;
    OfficePlan Office;
    CameraPlan Camera;
};

struct FloorPlan {
    SitePlan Site;
    /// In file-name order.
    std::vector<RoomPlan> Rooms;

    /// Reads the content folder. What is wrong with it is an Error that names the file.
    static FloorPlan Load();
    /// Each room, item, administrator, bay and desk has its configuration in Data/ or Purchasing/, and each
    /// configuration its place. What does not match is an Error that names the file of the plan and the key.
    void CheckAgainstConfigurations() const;
    /// Visitors can walk from the street into every room but an empty one, through doors and halls. One that they
    /// cannot reach is an Error that names its file.
    void CheckEveryRoomCanBeReached() const;

    /// Throws if there is no such room.
    const RoomPlan& Room(int id) const;
    std::vector<Wall> WallsOf(const RoomPlan& room) const;
};

} // namespace Scenes::World
