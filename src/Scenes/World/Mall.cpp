/*
 * Puts the whole mall together from its plan. BuildMall raises the site and the rooms, sorts the
 * rooms into ordinary ones and corridors, and adds the components that manage them; the crowd
 * follows, as it needs the building and the interior. Only then is the Mall assembled, and the
 * corridor openers are wired through its lookup by id.
 */
#include "Scenes/World/Mall.h"

#include "Engine/World/Animator.h"
#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/BuildingInterior.h"
#include "Game/Visitors/VisitorAnimation.h"
#include "Scenes/StartUpSteps.h"
#include "Scenes/World/Crowd.h"

namespace Scenes::World {

namespace {

namespace GameWorld = Game::GameWorld;
using Engine::Object;

void AddCorridorOpeners(const Mall& mall, StartUpSteps& steps) {
    for (const BuiltRoom& room : mall.Rooms) {
        // Zero means that the room is tied to no other. With 7, the opener goes on this room's own
        // root and has room 7 as its target; an unknown id throws.
        if (room.Plan.OpensWith != 0) {
            steps.Add(Deferred::Checkers,
                      room.Root.Add<GameWorld::CorridorOpener>(
                          {.CorridorRoom = room.Room, .TargetRoom = mall.Room(room.Plan.OpensWith).Room}));
        }
    }
}

/// Has the staff, the administrators and the managers follow the player's animation setting.
void AddFigureAnimations(Object& mall) {
    using namespace Game::Visitors::Common;
    mall.Add<VisitorsAnimatorHandler>();
    // Finds just the animators that exist by now, so this has to run after the rooms are built and
    // before the crowd is.
    for (Engine::Animator* animator : mall.FindAll<Engine::Animator>()) {
        animator->Owner().Add<SingleVisitorAnimation>({.Animator = *animator});
    }
}

} // namespace

const BuiltRoom& Mall::Room(int id) const {
    // The plan's lookup gives a reference into its own array, and its distance from the start is
    // the index here too: the plan's third room is Rooms[2]. This holds only while both lists keep
    // the same order.
    return Rooms[&Plan.Room(id) - Plan.Rooms.data()];
}

Mall BuildMall(Object& root, const FloorPlan& plan, StartUpSteps& steps) {
    Object& object = root.AddChild("Mall");
    SiteScenery site = BuildSiteScenery(object, plan.Site);

    std::vector<BuiltRoom> rooms;
    GameWorld::Building::Setup all;
    GameWorld::RoutedRooms::Setup ordinary;
    GameWorld::RoutedRooms::Setup corridors;
    for (const RoomPlan& room : plan.Rooms) {
        // Refers to the room component on the scene object, not to the vector's element, so the
        // pointers taken below survive the vector's growth.
        auto& built = rooms.emplace_back(BuildRoom(object, plan, room)).Room;
        all.TotalRooms.push_back(&built);
        (room.IsCorridor ? corridors : ordinary).Rooms.push_back(&built);
    }
    AddFigureAnimations(object);

    auto& building = object.Add<GameWorld::Building>(std::move(all));
    auto& ordinaryRooms = object.Add<GameWorld::BuildingRooms>(std::move(ordinary));
    auto& corridorRooms = object.Add<GameWorld::CorridorRooms>(std::move(corridors));
    auto& interior = object.Add<GameWorld::BuildingInterior>({.Rooms = ordinaryRooms, .CorridorRooms = corridorRooms});
    // Despite the field's name, corridors are left out here.
    object.Add<GameWorld::ServedVisitorsHandler>({.TotalRooms = ordinaryRooms});
    auto& loader = BuildCrowd(object, plan, building, interior, steps);
    steps.Add(Immediate::World, object.Add<GameWorld::World>({.Building = building, .VisitorLoader = loader}));

    Mall mall{plan, object, std::move(site), std::move(rooms), building, ordinaryRooms};
    AddCorridorOpeners(mall, steps);
    return mall;
}

} // namespace Scenes::World
