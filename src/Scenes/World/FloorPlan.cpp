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
    if (IsFar(side)) {
        wall.Ground.Max[across] = wall.Ground.Min[across] + Wall::Thickness;
    } else {
        wall.Ground.Min[across] = wall.Ground.Max[across] - Wall::Thickness;
    }
    return wall;
}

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

Spot Spot::Carry(const Spot& local) const {
    return {Position + Rotation() * local.Position, Turn + local.Turn};
}

std::string ItemPlan::LookModel(int look) const {
    return fmt::format("{}{}", Model, std::clamp(look, 1, LookCount()));
}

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

std::vector<Wall> FloorPlan::WallsOf(const RoomPlan& room) const {
    std::vector<Wall> walls;
    if (room.Walls == WallStyle::None) {
        return walls;
    }
    for (const Side side : {Side::North, Side::West, Side::South, Side::East}) {
        float from = room.Ground.Min[AxisAlong(side)];
        const float end = room.Ground.Max[AxisAlong(side)];
        std::vector<Stretch> openings = Openings(room, side, Rooms);
        openings.push_back({end, end});
        for (const Stretch& opening : openings) {
            if (const float to = std::min(opening.From, end); to > from) {
                walls.push_back(WallAlong(room, side, {from, to}));
            }
            from = std::max(from, opening.To);
        }
    }
    return walls;
}

} // namespace Scenes::World
