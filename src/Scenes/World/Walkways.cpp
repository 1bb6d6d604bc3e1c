/*
 * Derives the floors and obstacles of the navigation mesh from the floor plan, and checks that
 * nobody is placed inside what blocks the way. Furniture gathers the blockers afresh for each
 * caller: Obstacles keeps their footprints and adds the administrators, while CheckSpotsAreClear
 * tests the spots from StandsIn against them and words its Error with the recorded source. The
 * check stops at the first spot that fails.
 */
#include "Scenes/World/Walkways.h"

#include "Engine/Drawing/Model.h"
#include "Engine/Drawing/Shapes.h"
#include "Engine/Storage/Resources.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

namespace Scenes::World {

namespace {

// The ground that an administrator takes up, before the figure's turn is applied.
constexpr Engine::Vector2 FigureSize{0.5F, 0.4F};

Engine::Footprint FootprintOf(const Area& area) {
    return {.Center = area.Middle(), .Size = area.Size()};
}

/// A footprint, and what it is of, for messages: a file and a key among the sources.
struct Blocker {
    Engine::Footprint Ground;
    // Index into Blockers::Sources, shared by all grounds that came from the same entry.
    std::size_t Source = 0;
};

struct Blockers {
    std::vector<Blocker> Grounds;
    std::vector<std::string> Sources;
};

void AddModel(Blockers& blockers, const std::string& model, const std::vector<Spot>& spots, std::string what) {
    // The source goes in first, so size() - 1 is its index for every ground added below, even if
    // later sources follow.
    blockers.Sources.push_back(std::move(what));
    for (const Engine::Footprint& local : Engine::Model::Load(model).Obstacles()) {
        for (const Spot& spot : spots) {
            // The footprint's centre is carried along with the spot, and the spot's turn is
            // applied on top of its own. Two obstacles at three spots give six grounds.
            blockers.Grounds.push_back(
                {{spot.Carry({local.Center}).Position, local.Size, spot.Rotation() * local.Rotation},
                 blockers.Sources.size() - 1});
        }
    }
}

void AddItem(Blockers& blockers, const ItemPlan& item, const std::string& what) {
    // The last look is LookCount itself. Each look is laid on the same pieces, so their footprints
    // may overlap.
    for (int look = 1; look <= item.LookCount(); ++look) {
        AddModel(blockers, item.LookModel(look), item.Pieces, what);
    }
}

/// All that blocks the floor but the figures, each with the key that puts it there.
Blockers Furniture(const FloorPlan& plan) {
    Blockers blockers;
    const std::string site = Engine::Resources::NameOf("Building/Site");
    Naming(site, [&] {
        for (std::size_t i = 0; i < plan.Site.Scenery.size(); ++i) {
            const std::string key = fmt::format("Scenery[{}]", i);
            // Site scenery is modelled in place, so a default spot serves.
            Naming(key, [&] { AddModel(blockers, plan.Site.Scenery[i], {Spot{}}, fmt::format("{}: {}", site, key)); });
        }
    });
    for (const RoomPlan& room : plan.Rooms) {
        // One source for all walls of a room: a message tells which room, not which wall.
        blockers.Sources.push_back(fmt::format("{}: a wall", room.File));
        for (const Wall& wall : plan.WallsOf(room)) {
            blockers.Grounds.push_back({FootprintOf(wall.Ground), blockers.Sources.size() - 1});
        }
        Naming(room.File, [&] {
            const auto what = [&room](std::string_view key) { return fmt::format("{}: {}", room.File, key); };
            if (!room.Fixtures.empty()) {
                Naming("Fixtures", [&] { AddModel(blockers, room.Fixtures, {Spot{room.Corner()}}, what("Fixtures")); });
            }
            Naming("Improvement.Model", [&] { AddItem(blockers, room.Improvement, what("Improvement")); });
            for (std::size_t i = 0; i < room.ServicePlaces.size(); ++i) {
                const std::string key = fmt::format("ServicePlaces[{}]", i);
                Naming(key + ".Model", [&] { AddItem(blockers, room.ServicePlaces[i], what(key)); });
            }
            for (std::size_t i = 0; i < room.Contents.size(); ++i) {
                const std::string key = fmt::format("Contents[{}]", i);
                Naming(key + ".Model", [&] { AddItem(blockers, room.Contents[i], what(key)); });
            }
        });
    }
    return blockers;
}

/// Well inside it, not on its edge, where a figure may stand back to back with it.
bool IsWithin(const Engine::Footprint& ground, Engine::Vector3 point) {
    constexpr float edge = 0.05F;
    // A cheap first test. Half the sum of the sides is never less than half the diagonal, so no
    // inner point is lost at any turn: 2 by 1 gives 1.5 against about 1.12.
    const float reach = (ground.Size.x + ground.Size.y) / 2;
    if (std::abs(point.x - ground.Center.x) > reach || std::abs(point.z - ground.Center.z) > reach) {
        return false;
    }
    // The conjugate of a unit rotation is its inverse and brings the point into the footprint's
    // own axes. There, 2 by 1 holds points within 0.95 and 0.45 of the centre; a side of 0.1 or
    // less holds none.
    const Engine::Vector3 local = glm::conjugate(ground.Rotation) * (point - ground.Center);
    return std::abs(local.x) < ground.Size.x / 2 - edge && std::abs(local.z) < ground.Size.y / 2 - edge;
}

/// A spot where somebody stands, and its key.
struct Stand {
    Engine::Vector3 Position;
    std::string Key;
};

std::vector<Stand> StandsIn(const RoomPlan& room) {
    std::vector<Stand> stands;
    if (room.Administrator) {
        stands.push_back({room.Administrator->Position, "Administrator"});
    }
    for (std::size_t i = 0; i < room.ServicePlaces.size(); ++i) {
        const ServicePlacePlan& place = room.ServicePlaces[i];
        stands.push_back({place.WorldStaff().Position, fmt::format("ServicePlaces[{}].Staff", i)});
        stands.push_back({place.WorldExit().Position, fmt::format("ServicePlaces[{}].Exit", i)});
        const std::vector<Spot> queue = place.WorldQueue();
        for (std::size_t j = 0; j < queue.size(); ++j) {
            stands.push_back({queue[j].Position, fmt::format("ServicePlaces[{}].Queue[{}]", i, j)});
        }
    }
    for (std::size_t i = 0; i < room.Contents.size(); ++i) {
        const ContentPlan& content = room.Contents[i];
        const std::vector<Spot> spots = content.WorldStands();
        for (std::size_t j = 0; j < spots.size(); ++j) {
            // The world's stands repeat the plan's for each piece, so the remainder finds the key
            // in the source: with 3 stands, j = 4 is Stands[1].
            stands.push_back({spots[j].Position, fmt::format("Contents[{}].Stands[{}]", i, j % content.Stands.size())});
        }
        const std::vector<SeatPlan> seats = content.WorldSeats();
        for (std::size_t j = 0; j < seats.size(); ++j) {
            // Only the place from which a seat is reached is listed; the seat itself may lie
            // inside the furniture.
            stands.push_back(
                {seats[j].From.Position, fmt::format("Contents[{}].Seats[{}].From", i, j % content.Seats.size())});
        }
    }
    return stands;
}

} // namespace

// Whole grounds, including what walls and furniture cover; Obstacles accounts for those.
std::vector<Engine::Footprint> Floors(const FloorPlan& plan) {
    std::vector<Engine::Footprint> floors;
    for (const Area& pavement : plan.Site.Street.Pavements) {
        floors.push_back(FootprintOf(pavement));
    }
    for (const RoomPlan& room : plan.Rooms) {
        floors.push_back(FootprintOf(room.Ground));
    }
    return floors;
}

std::vector<Engine::Footprint> Obstacles(const FloorPlan& plan) {
    std::vector<Engine::Footprint> obstacles;
    // Binding the loop to a member of the returned object keeps that whole object alive until the
    // loop ends.
    for (const Blocker& blocker : Furniture(plan).Grounds) {
        obstacles.push_back(blocker.Ground);
    }
    // Added here and not in Furniture, because CheckSpotsAreClear tests the administrators' own
    // positions against Furniture and would find each inside itself.
    for (const RoomPlan& room : plan.Rooms) {
        if (room.Administrator) {
            obstacles.push_back({room.Administrator->Position, FigureSize, room.Administrator->Rotation()});
        }
    }
    return obstacles;
}

void CheckSpotsAreClear(const FloorPlan& plan) {
    const Blockers blockers = Furniture(plan);
    const auto requireClear = [&](std::string_view file, const Stand& stand) {
        for (const Blocker& blocker : blockers.Grounds) {
            if (IsWithin(blocker.Ground, stand.Position)) {
                throw Engine::Error("{}: {}: somebody stands there, inside what blocks the floor, of {}", file,
                                    stand.Key, blockers.Sources[blocker.Source]);
            }
        }
    };
    for (const RoomPlan& room : plan.Rooms) {
        for (const Stand& stand : StandsIn(room)) {
            requireClear(room.File, stand);
        }
    }
    const std::string site = Engine::Resources::NameOf("Building/Site");
    for (std::size_t i = 0; i < plan.Site.Office.Managers.size(); ++i) {
        requireClear(site, {plan.Site.Office.Managers[i].At.Position, fmt::format("Office.Managers[{}].At", i)});
    }
    // Each entry of the scenery that rises from the ground, by where it stands: a tree need not block the floor.
    for (std::size_t i = 0; i < plan.Site.Scenery.size(); ++i) {
        const Engine::Model& model = Engine::Model::Load(plan.Site.Scenery[i]);
        for (std::size_t j = 0; j < model.Shapes.size(); ++j) {
            const Engine::Shape& shape = model.Shapes[j];
            // Quads and discs lie flat and may run under a room.
            if (shape.Kind == Engine::ShapeKind::Quad || shape.Kind == Engine::ShapeKind::Disc) {
                continue;
            }
            // A repeated shape is tested copy by copy, so one copy inside a room is enough to
            // fail.
            Engine::ForEachCopy(shape, [&](const Engine::Matrix& placement, std::size_t) {
                // The matrix's fourth column is the translation. Only this point counts, not the
                // shape's extent, and a point right on a room's border passes.
                const Engine::Vector2 at{placement[3].x, placement[3].z};
                for (const RoomPlan& room : plan.Rooms) {
                    if (glm::all(glm::greaterThan(at, room.Ground.Min)) &&
                        glm::all(glm::lessThan(at, room.Ground.Max))) {
                        throw Engine::Error("{}: Scenery[{}]: {}: Shapes[{}] stands at [{:.2f}, {:.2f}], inside the "
                                            "room of {}",
                                            site, i, Engine::Resources::NameOf(plan.Site.Scenery[i]), j, at.x, at.y,
                                            room.File);
                    }
                }
            });
        }
    }
}

} // namespace Scenes::World
