/*
 * Computes what a room looks like, open or under construction, from its ground, walls and doors.
 * MakeShell and MakeBuildingSite both begin with InRoomColors, whose slots the shapes can name as
 * colours, and then let the Add functions append shapes to the model. The x axis runs east and z
 * runs south, so the y of an area is a z here.
 */
#include "Scenes/World/Shell.h"

#include <algorithm>
#include <cmath>

namespace Scenes::World {

using Engine::Model;
using Engine::Shape;
using Engine::ShapeKind;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float TallWallHeight = 2.4F;
constexpr float LowWallHeight = 0.5F;
constexpr float DadoHeight = 0.8F;
constexpr float CopingHeight = 0.1F;
/// How far the dado and the coping stand out from the wall.
constexpr float Overhang = 0.02F;
constexpr float PostWidth = 0.4F;
constexpr float FencePanelWidth = 2;
constexpr float HallWorksSpacing = 11;
constexpr float BoardHeight = 0.75F;
constexpr float EmblemScale = 1.4F;

// The overhang is added at both ends, hence twice; a negative one shrinks the slab.
Shape Slab(const Area& ground, float bottom, float top, float overhang, std::string color) {
    const Vector2 size = ground.Size() + 2 * overhang;
    return {.Size = {size.x, top - bottom, size.y},
            .At = ground.Middle() + Vector3(0, bottom, 0),
            .Color = {std::move(color)}};
}

/// Covers the ground with tiles of about that width.
Shape Tiles(const Area& ground, float width, std::vector<std::string> colors) {
    // Whole tiles are stretched to fit: 7.4 metres at a width of 1 give 7 tiles of about 1.06. The
    // lower bound of 1 prevents a division by zero on a small ground.
    const Vector2 count = glm::max(glm::round(ground.Size() / width), 1.0F);
    const Vector3 tile(ground.Size().x / count.x, 0, ground.Size().y / count.y);
    return {.Kind = ShapeKind::Quad,
            .Size = tile,
            .At = ground.Middle(),
            .Color = std::move(colors),
            .Step = tile,
            .Repeat = glm::ivec3(count.x, 1, count.y)};
}

// Only a pointer is kept, so the loaded model must outlive the shape.
Shape Include(std::string_view model, Vector3 at, float turn = 0) {
    return {.Kind = ShapeKind::Model, .At = at, .Turn = {0, turn, 0}, .Included = &Model::Load(model)};
}

bool RunsEastToWest(Side side) {
    return side == Side::North || side == Side::South;
}

void AddWall(std::vector<Shape>& shapes, const Wall& wall) {
    // Walls overlap in the corners, where faces in one plane would flicker.
    const float inset = RunsEastToWest(wall.Side) ? 0 : 0.006F;
    // A tall wall ends at 2.4 when it runs east to west and at 2.394 otherwise. The coping lies
    // within that height, not on top of it.
    const float top = (wall.IsTall ? TallWallHeight : LowWallHeight) - inset;
    shapes.push_back(Slab(wall.Ground, 0, top - CopingHeight, -inset, "Wall"));
    shapes.push_back(Slab(wall.Ground, top - CopingHeight, top, 2 * Overhang - inset, "Trim"));
    // A low wall ends at 0.5 at most, below the dado's 0.8.
    if (wall.IsTall) {
        shapes.push_back(Slab(wall.Ground, 0, DadoHeight - inset, Overhang - inset, "Trim"));
    }
}

/// The point on the middle line of a wall, that many metres along it.
Vector3 AlongWall(const RoomPlan& room, Side side, float metres) {
    // The middle lines of the south and east walls, seen from the room's corner.
    const Vector2 near = room.Ground.Size() - Wall::Thickness / 2;
    const float across = side == Side::South ? near.y : side == Side::East ? near.x : Wall::Thickness / 2;
    return room.Corner() + (RunsEastToWest(side) ? Vector3(metres, 0, across) : Vector3(across, 0, metres));
}

void AddDoor(std::vector<Shape>& shapes, const RoomPlan& room, const DoorPlan& door) {
    const bool isTall = door.Side == Side::North || door.Side == Side::West;
    const float height = isTall ? TallWallHeight + 0.1F : LowWallHeight + 0.35F;
    // A post's centre is 0.15 outside the opening and its edge 0.05 inside: a door from 3 to 5 has
    // posts at 2.85 and 5.15.
    for (const float metres : {door.From - PostWidth / 2 + 0.05F, door.To + PostWidth / 2 - 0.05F}) {
        const Vector3 at = AlongWall(room, door.Side, metres);
        shapes.push_back({.Size = {PostWidth, height, PostWidth}, .At = at, .Color = {"Trim"}});
        shapes.push_back({.Size = {PostWidth + 0.1F, 0.14F, PostWidth + 0.1F},
                          .At = at + Vector3(0, height, 0),
                          .Color = {"Cream"},
                          .Top = Vector2(PostWidth - 0.1F)});
    }
    // Lifted by 0.008, as it would flicker in one plane with the floor.
    shapes.push_back({.Kind = ShapeKind::Quad,
                      .Size = {door.To - door.From, 0, Wall::Thickness},
                      .At = AlongWall(room, door.Side, (door.From + door.To) / 2) + Vector3(0, 0.008F, 0),
                      .Turn = {0, RunsEastToWest(door.Side) ? 0 : 90, 0},
                      .Color = {"Trim+30"}});
}

void AddFence(std::vector<Shape>& shapes, const Wall& wall) {
    const bool isEastToWest = RunsEastToWest(wall.Side);
    const float length = wall.Ground.Size()[isEastToWest ? 0 : 1];
    // 7 metres give 4 panels, 8 metres long, which the group's scale squeezes to 0.875 of that.
    // The scale is on the group so that it acts on the spacing too.
    const float count = std::max(1.0F, std::round(length / FencePanelWidth));
    Shape panels = Include("Works/Fence", Vector3(0));
    panels.Repeat.x = static_cast<int>(count);
    panels.Step.x = FencePanelWidth;
    shapes.push_back({.Kind = ShapeKind::Group,
                      .At = wall.Ground.Middle(),
                      .Turn = {0, isEastToWest ? 0 : 90, 0},
                      .Scale = {length / (count * FencePanelWidth), 1, 1},
                      .Group = {panels}});
}

/// A room is fenced all round. A hall is fenced where its walls will be, and across its way in.
std::vector<Wall> Fences(const FloorPlan& plan, const RoomPlan& room) {
    // Only the ground is given, so no doors leave gaps in these walls.
    std::vector<Wall> fences = plan.WallsOf({.Ground = room.Ground});
    if (room.Walls == WallStyle::Hall) {
        std::erase_if(fences, [](const Wall& wall) { return wall.Side != Side::South; });
        std::ranges::copy_if(plan.WallsOf(room), std::back_inserter(fences),
                             [](const Wall& wall) { return wall.Side != Side::South; });
    }
    return fences;
}

void AddHallWorks(std::vector<Shape>& shapes, const Area& ground) {
    const Vector2 size = ground.Size();
    const bool isEastToWest = size.x > size.y;
    const int along = isEastToWest ? 0 : 2;
    Shape works = Include("Works/Hall", ground.Middle(), isEastToWest ? 90 : 0);
    // Rounded down: 30 metres give 2 copies, 11 apart, and a hall shorter than 11 still gets one.
    // The step follows the room's axes, not the turned model's.
    works.Repeat[along] = std::max(1, static_cast<int>(std::max(size.x, size.y) / HallWorksSpacing));
    works.Step[along] = HallWorksSpacing;
    shapes.push_back(works);
}

void AddRoomWorks(std::vector<Shape>& shapes, const SitePlan& site, const RoomPlan& room) {
    // With 3 building sites, id 7 takes index 1. The list must not be empty, or the remainder
    // divides by zero.
    const auto variant = static_cast<std::size_t>(room.Id) % site.BuildingSites.size();
    const Vector3 board(room.Ground.Center().x + 1.8F, 0, room.Ground.Max.y - 1.4F);
    for (Shape shape : {Include(site.BuildingSites[variant], room.Ground.Middle()), Include("Works/Board", board)}) {
        // Ties the included model's Trim to the room's own; the emblem below gets no such tie.
        shape.Colors["Trim"] = {"Trim"};
        shapes.push_back(shape);
    }
    if (!room.Emblem.empty()) {
        shapes.push_back(Include(room.Emblem, board + Vector3(0, BoardHeight, 0)));
        shapes.back().Scale = Vector3(EmblemScale);
    }
}

Model InRoomColors(const RoomPlan& room) {
    Model model;
    model.Colors = {{"Trim", "Gold"}, {"Wall", "Cream"}, {"Floor", "Cream"}, {"Tile", "Butter"}};
    // These come after the defaults and replace them; a slot without a default is added.
    for (const auto& [slot, color] : room.Colors) {
        model.Colors[slot] = color;
    }
    return model;
}

} // namespace

Model MakeShell(const FloorPlan& plan, const RoomPlan& room) {
    Model shell = InRoomColors(room);
    shell.Shapes.push_back(Tiles(room.Ground, 1, {"Floor", "Tile"}));
    for (const Wall& wall : plan.WallsOf(room)) {
        AddWall(shell.Shapes, wall);
    }
    for (const DoorPlan& door : room.Doors) {
        AddDoor(shell.Shapes, room, door);
    }
    return shell;
}

Model MakeBuildingSite(const FloorPlan& plan, const RoomPlan& room) {
    Model site = InRoomColors(room);
    const bool isHall = room.Walls == WallStyle::Hall;
    // A width of 100 gives a single sand quad for sides under 150 metres, as the count is rounded
    // and then raised to at least 1.
    site.Shapes.push_back(isHall ? Tiles(room.Ground, 2, {"Kerb+10", "Kerb+18"}) : Tiles(room.Ground, 100, {"Sand"}));
    for (const Wall& fence : Fences(plan, room)) {
        AddFence(site.Shapes, fence);
    }
    if (isHall) {
        AddHallWorks(site.Shapes, room.Ground);
    } else {
        AddRoomWorks(site.Shapes, plan.Site, room);
    }
    return site;
}

} // namespace Scenes::World
