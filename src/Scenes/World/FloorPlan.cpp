/*
 * Answers geometric questions about a loaded floor plan: which walls a room needs, whether
 * visitors can walk to it, where an item's spots lie in the world and what the camera should
 * frame. Walls and routes share one notion of openings, so a change to it affects both. Spots that
 * count from a piece are carried into the world at each call, and the plan itself is not altered.
 * Several methods take the first element of a list without looking, and rely on the checks made at
 * loading for it to exist.
 */
#include "Scenes/World/FloorPlan.h"

#include "Engine/Core/Error.h"

#include <fmt/core.h>

#include <algorithm>

namespace Scenes::World {

namespace {

/// Pieces further than this from an item's first one are left out of its close-up.
constexpr float CloseUpReach = 6;
constexpr float CloseUpMargin = 3.2F;

/// A stretch along a wall, in the world's X or Z.
struct Stretch {
    float From;
    float To;
};

// Half the diagonal, so that the corners fit too: ground of 6 by 8 metres gives a radius of 5.
View ViewOf(const Area& ground) {
    return {ground.Middle(), glm::length(ground.Size()) / 2};
}

/// The index of the coordinate that runs along that side.
int AxisAlong(Side side) {
    return side == Side::North || side == Side::South ? 0 : 1;
}

bool IsFar(Side side) {
    return side == Side::North || side == Side::West;
}

// The openings are in world coordinates and sorted by where they start. They may overlap or reach
// past the room's own side, so the callers clip them.
std::vector<Stretch> Openings(const RoomPlan& room, Side side, const std::vector<RoomPlan>& rooms) {
    const int along = AxisAlong(side);
    const int across = 1 - along;
    std::vector<Stretch> openings;
    for (const DoorPlan& door : room.Doors) {
        if (door.Side == side) {
            openings.push_back({room.Ground.Min[along] + door.From, room.Ground.Min[along] + door.To});
        }
    }
    if (room.Walls == WallStyle::Hall) {
        for (const RoomPlan& other : rooms) {
            const float gap = IsFar(side) ? room.Ground.Min[across] - other.Ground.Max[across]
                                          : other.Ground.Min[across] - room.Ground.Max[across];
            // A gap or an overlap thinner than a wall still counts as touching. The hall is in the
            // list too, but its gap to itself is minus its own depth, which rules it out unless it
            // is thinner than a wall.
            if (glm::abs(gap) < Wall::Thickness) {
                openings.push_back({other.Ground.Min[along], other.Ground.Max[along]});
            }
        }
    }
    std::ranges::sort(openings, {}, &Stretch::From);
    return openings;
}

Wall WallAlong(const RoomPlan& room, Side side, Stretch stretch) {
    const int along = AxisAlong(side);
    const int across = 1 - along;
    Wall wall{.Side = side, .Ground = room.Ground, .IsTall = room.Walls == WallStyle::Room && IsFar(side)};
    wall.Ground.Min[along] = stretch.From;
    wall.Ground.Max[along] = stretch.To;
    // The strip grows inwards from the edge, so a far side keeps its Min and a near side its Max.
    if (IsFar(side)) {
        wall.Ground.Max[across] = wall.Ground.Min[across] + Wall::Thickness;
    } else {
        wall.Ground.Min[across] = wall.Ground.Max[across] - Wall::Thickness;
    }
    return wall;
}

/// Where visitors can pass through that side of the room.
std::vector<Stretch> Passages(const RoomPlan& room, Side side, const std::vector<RoomPlan>& rooms) {
    if (room.Walls == WallStyle::None) {
        const int along = AxisAlong(side);
        return {{room.Ground.Min[along], room.Ground.Max[along]}};
    }
    return Openings(room, side, rooms);
}

Side Opposite(Side side) {
    switch (side) {
    case Side::North:
        return Side::South;
    case Side::South:
        return Side::North;
    case Side::West:
        return Side::East;
    case Side::East:
        return Side::West;
    }
    return side;
}

/// Whether a visitor can walk from one room straight into the other: they adjoin, and a door or an open wall of each
/// leaves an aisle between them.
bool IsPassable(const RoomPlan& from, const RoomPlan& to, const std::vector<RoomPlan>& rooms) {
    constexpr float Aisle = 0.9F;
    for (const Side side : {Side::North, Side::West, Side::South, Side::East}) {
        const int along = AxisAlong(side);
        const int across = 1 - along;
        const float gap = IsFar(side) ? from.Ground.Min[across] - to.Ground.Max[across]
                                      : to.Ground.Min[across] - from.Ground.Max[across];
        if (glm::abs(gap) >= Wall::Thickness) {
            continue;
        }
        const Stretch shared{std::max(from.Ground.Min[along], to.Ground.Min[along]),
                             std::min(from.Ground.Max[along], to.Ground.Max[along])};
        for (const Stretch& mine : Passages(from, side, rooms)) {
            for (const Stretch& theirs : Passages(to, Opposite(side), rooms)) {
                // With 2 to 10 shared, an opening from 4 to 6 and one from 5 to 12 opposite leave
                // 6 - 5 = 1 metre, which is enough. Openings that miss each other give a negative
                // width.
                const float width =
                    std::min({mine.To, theirs.To, shared.To}) - std::max({mine.From, theirs.From, shared.From});
                if (width >= Aisle) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The result runs piece by piece: all the spots of the first piece, then those of the second.
std::vector<Spot> CarriedByEach(const std::vector<Spot>& pieces, const std::vector<Spot>& spots) {
    std::vector<Spot> carried;
    for (const Spot& piece : pieces) {
        for (const Spot& spot : spots) {
            carried.push_back(piece.Carry(spot));
        }
    }
    return carried;
}

} // namespace

// The offset is turned before it is added: from a piece at x 5, z 2 with a turn of 90, a spot 1
// metre along +Z ends up at x 6, z 2. Turns add up and may pass 360.
Spot Spot::Carry(const Spot& local) const {
    return {Position + Rotation() * local.Position, Turn + local.Turn};
}

// A look out of range gives the nearest one: with three looks, 5 becomes 3. LookLevels must not be
// empty, as std::clamp needs a lower bound that is not above the upper.
std::string ItemPlan::LookModel(int look) const {
    return fmt::format("{}{}", Model, std::clamp(look, 1, LookCount()));
}

// Counts the levels not above the given one, which needs a sorted list: with 1, 10 and 25, level
// 12 gives look 2. A level below 1 still gives look 1.
int ItemPlan::LookAt(int level) const {
    return std::max(1, static_cast<int>(std::ranges::upper_bound(LookLevels, level) - LookLevels.begin()));
}

View ItemPlan::CloseUp() const {
    const Engine::Vector3 first = Pieces.front().Position;
    Engine::Vector3 low = first;
    Engine::Vector3 high = first;
    for (const Spot& piece : Pieces) {
        if (glm::distance(piece.Position, first) <= CloseUpReach) {
            low = glm::min(low, piece.Position);
            high = glm::max(high, piece.Position);
        }
    }
    // Pieces at x 0, 4 and 10 give a target at x 2 and a radius of 2 + 3.2, as the last is out of
    // reach. The margin keeps the radius above 0 for a single piece.
    return {(low + high) / 2.0F, glm::distance(low, high) / 2 + CloseUpMargin};
}

std::vector<Spot> ServicePlacePlan::WorldQueue() const {
    return CarriedByEach(Pieces, Queue);
}

std::vector<SeatPlan> ContentPlan::WorldSeats() const {
    std::vector<SeatPlan> seats;
    for (const Spot& piece : Pieces) {
        for (const SeatPlan& seat : Seats) {
            seats.push_back({piece.Carry(seat.At), piece.Carry(seat.From)});
        }
    }
    return seats;
}

std::vector<Spot> ContentPlan::WorldStands() const {
    return CarriedByEach(Pieces, Stands);
}

View RoomPlan::Overview() const {
    return ViewOf(Ground);
}

View AnnexPlan::Overview() const {
    return ViewOf(Ground);
}

const RoomPlan& FloorPlan::Room(int id) const {
    const auto found = std::ranges::find(Rooms, id, &RoomPlan::Id);
    if (found == Rooms.end()) {
        throw Engine::Error("the floor plan has no room {}", id);
    }
    return *found;
}

void FloorPlan::CheckEveryRoomCanBeReached() const {
    const Engine::Vector3 door = Site.Street.LeftInto.front().back().Position;
    std::vector<const RoomPlan*> reached;
    for (const RoomPlan& room : Rooms) {
        if (room.Ground.Contains({door.x, door.z})) {
            reached.push_back(&room);
        }
    }
    // The list grows while it is walked, hence an index and not an iterator. Each room enters it
    // once at most, so the loop ends. Empty rooms enter too, and so can serve as a way through.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const RoomPlan& room : Rooms) {
            if (std::ranges::find(reached, &room) == reached.end() && IsPassable(*reached[next], room, Rooms)) {
                reached.push_back(&room);
            }
        }
    }
    for (const RoomPlan& room : Rooms) {
        if (room.Kind != RoomKind::Empty && std::ranges::find(reached, &room) == reached.end()) {
            throw Engine::Error("{}: Doors: visitors cannot reach the room from the street; a door must lead into a "
                                "hall or a room that they can reach",
                                room.File);
        }
    }
}

std::vector<Wall> FloorPlan::WallsOf(const RoomPlan& room) const {
    std::vector<Wall> walls;
    if (room.Walls == WallStyle::None) {
        return walls;
    }
    for (const Side side : {Side::North, Side::West, Side::South, Side::East}) {
        float from = room.Ground.Min[AxisAlong(side)];
        const float end = room.Ground.Max[AxisAlong(side)];
        std::vector<Stretch> openings = Openings(room, side, Rooms);
        // An opening of no width closes the last stretch. On a side from 0 to 10 with doors at 2
        // to 4 and 7 to 8, the walls are 0 to 2, 4 to 7 and 8 to 10.
        openings.push_back({end, end});
        for (const Stretch& opening : openings) {
            if (const float to = std::min(opening.From, end); to > from) {
                walls.push_back(WallAlong(room, side, {from, to}));
            }
            // Must not step back: after openings 2 to 8 and 3 to 5, going on from 5 would put a
            // wall across the first.
            from = std::max(from, opening.To);
        }
    }
    return walls;
}

} // namespace Scenes::World
