#include "Scenes/World/Walkways.h"

#include "Engine/Drawing/Model.h"
#include "Engine/Storage/Resources.h"

#include <fmt/core.h>

namespace Scenes::World {

namespace {

constexpr Engine::Vector2 FigureSize{0.5F, 0.4F};

Engine::Footprint FootprintOf(const Area& area) {
    return {.Center = area.Middle(), .Size = area.Size()};
}

void AddModel(std::vector<Engine::Footprint>& obstacles, const std::string& model, const std::vector<Spot>& spots) {
    for (const Engine::Footprint& local : Engine::Model::Load(model).Obstacles()) {
        for (const Spot& spot : spots) {
            obstacles.push_back({spot.Carry({local.Center}).Position, local.Size, spot.Rotation() * local.Rotation});
        }
    }
}

void AddItem(std::vector<Engine::Footprint>& obstacles, const ItemPlan& item) {
    for (int look = 1; look <= item.LookCount(); ++look) {
        AddModel(obstacles, item.LookModel(look), item.Pieces);
    }
}

} // namespace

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
    Naming(Engine::Resources::NameOf("Building/Site"), [&] {
        for (std::size_t i = 0; i < plan.Site.Scenery.size(); ++i) {
            Naming(fmt::format("Scenery[{}]", i), [&] { AddModel(obstacles, plan.Site.Scenery[i], {Spot{}}); });
        }
    });
    for (const RoomPlan& room : plan.Rooms) {
        for (const Wall& wall : plan.WallsOf(room)) {
            obstacles.push_back(FootprintOf(wall.Ground));
        }
        if (room.Administrator) {
            obstacles.push_back({room.Administrator->Position, FigureSize, room.Administrator->Rotation()});
        }
        Naming(room.File, [&] {
            if (!room.Fixtures.empty()) {
                Naming("Fixtures", [&] { AddModel(obstacles, room.Fixtures, {Spot{room.Corner()}}); });
            }
            Naming("Improvement.Model", [&] { AddItem(obstacles, room.Improvement); });
            for (std::size_t i = 0; i < room.ServicePlaces.size(); ++i) {
                Naming(fmt::format("ServicePlaces[{}].Model", i), [&] { AddItem(obstacles, room.ServicePlaces[i]); });
            }
            for (std::size_t i = 0; i < room.Contents.size(); ++i) {
                Naming(fmt::format("Contents[{}].Model", i), [&] { AddItem(obstacles, room.Contents[i]); });
            }
        });
    }
    return obstacles;
}

} // namespace Scenes::World
