/*
 * Turns a room's plan into a working room. BuildRoom first raises the scenery, then sets up the
 * places that visitors use under a child of their own: service places with queues, exits and
 * progress rings, seats and stands, and the areas for gathering and entering. All of these are
 * handed to a room component of the right kind, and an opener is given the interior and the
 * construction scenery. What comes back pairs each piece of scenery with its component, so that
 * income and looks can be added later.
 */
#include "Scenes/World/Rooms.h"

#include "Engine/Drawing/WorldSprite.h"
#include "Engine/Scene/Object.h"
#include "Engine/World/Collider.h"
#include "Game/GameWorld/Rooms/RoomContent.h"
#include "Game/GameWorld/Rooms/RoomKinds.h"
#include "Game/GameWorld/Rooms/RoomOpener.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlaceEffects.h"
#include "Game/Interaction/ActivityPlaces.h"
#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Particles/MoneyParticle.h"
#include "Game/Visitors/VisitorQueue.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"
#include "Zelt/Progress/ProgressBars.h"
#include "Zelt/Time/Timer/TimerAcceleration.h"
#include "Zelt/Time/Timer/TimerViews.h"

#include <fmt/core.h>

namespace Scenes::World {

namespace {

using namespace Game::Interaction;
using namespace Game::World::Rooms::Content;
using Engine::Object;
using Engine::Vector3;
using Game::GameWorld::Rooms::Common::Room;
using Game::GameWorld::Service::ServiceGroup;
using Game::GameWorld::Service::ServicePlace;
using Gathering::Common::IGatheringPlace;

// In metres, like the two heights below. It is the radius within which a leaving visitor counts
// the exit as its target.
constexpr float ExitReach = 0.6F;
constexpr float RingHeight = 2.15F;
constexpr float CoinHeight = 1.2F;

/// Named by its number among its siblings.
Object& AddNumbered(Object& parent, std::string_view name, const Spot& spot) {
    // Counts all children whatever their name: two seats followed by a stand become Seat1, Seat2
    // and Stand3.
    return AddChildAt(parent, fmt::format("{}{}", name, parent.Children().size() + 1), spot);
}

/// An object in the middle of an area, with children in two corners.
struct MarkedArea {
    // An area lies flat, so its y is the scene's z. From (0, 0) to (4, 2), TopLeft stands at x 0,
    // z 2 and BottomRight at x 4, z 0. The corners are given in the plan's frame although they are
    // children of Middle.
    MarkedArea(Object& parent, std::string name, const Area& area)
        : Middle(AddChildAt(parent, std::move(name), {area.Middle()})),
          TopLeft(AddChildAt(Middle, "TopLeft", {{area.Min.x, 0, area.Max.y}})),
          BottomRight(AddChildAt(Middle, "BottomRight", {{area.Max.x, 0, area.Min.y}})) {}

    // Must stay declared first, as members are initialised in this order and both corners are made
    // as its children. The objects belong to the scene, so the struct itself can be a short-lived
    // local.
    Object& Middle;
    Object& TopLeft;
    Object& BottomRight;
};

IGatheringPlace& AddGatheringArea(Object& parent, std::string name, const Area& area) {
    // An area without any size stands for no gathering at all. One that is flat in a single
    // direction still gets a square place.
    if (area.Size() == Engine::Vector2{0}) {
        return parent.AddChild(std::move(name)).Add<Gathering::Common::EmptyGatheringPlace>();
    }
    const MarkedArea marked(parent, std::move(name), area);
    return marked.Middle.Add<Gathering::SquareGatheringPlace>({marked.Middle, marked.TopLeft, marked.BottomRight});
}

/// A queue room lets everybody in, so those for whom no queue has room wait a little, facing the first desk.
IGatheringPlace& AddEntrance(Object& places, const RoomPlan& room, const ServiceGroup& service) {
    IGatheringPlace& door = AddGatheringArea(places, "Entrance", room.Entrance);
    // Without a desk there is nothing to face or to wait for, so the plain door serves, as it does
    // in the other kinds of room.
    if (room.Kind != RoomKind::Queue || room.ServicePlaces.empty()) {
        return door;
    }
    // Covers the same area as the service group's own gathering place, but under separate objects.
    const MarkedArea marked(places, "Waiting", room.Gathering);
    // Takes the head of the first desk's queue, which must therefore have at least one point.
    Object& facing = AddChildAt(marked.Middle, "Facing", room.ServicePlaces.front().WorldQueue().front());
    auto& area = marked.Middle.Add<Gathering::RandomSquareGatheringPlace>({marked.TopLeft, marked.BottomRight, facing});
    // Visitors pass from the door to the waiting area and on to the service group, which is why
    // the group has to be built before the entrance.
    return marked.Middle.Add<Gathering::WaitGatheringPlace>(
        {.InputPlace = door, .GatheringPlace = area, .NextPlace = service});
}

ServicePlace& AddServicePlace(Object& places, const ServicePlacePlan& plan) {
    using namespace Game::Visitors::Queue;
    Object& object = places.AddChild(plan.Name);
    Object& line = object.AddChild("Queue");
    std::vector<VisitorQueuePoint*> points;
    // The points keep the plan's order, so the first spot is the head of the queue.
    for (const Spot& spot : plan.WorldQueue()) {
        points.push_back(&AddNumbered(line, "Point", spot).Add<VisitorQueuePoint>());
    }
    auto& queue = line.Add<VisitorQueue>({.Points = std::move(points)});
    Object& exit = AddChildAt(object, "Exit", plan.WorldExit());
    auto& output = exit.Add<Gathering::CircleGatheringPlace>({.TargetPoint = exit, .TargetDistance = ExitReach});
    return object.Add<ServicePlace>({.Id = plan.Id, .Queue = queue, .OutputPoint = &output});
}

/// A ring over the member of staff, shown while a service runs. A tap on it hurries the service along.
void AddProgressRing(Object& item, const ServicePlacePlan& plan, ServicePlace& place) {
    using namespace Zelt::Time::Timer;
    using Engine::Color;
    using Engine::Vector2;
    Object& ring = AddChildAt(item, "Ring", {plan.WorldStaff().Position + Vector3{0, RingHeight, 0}});
    const auto addDisc = [&ring](float size, Color tint, float rim, int order) -> auto& {
        // A corner radius of half the size turns the square into a disc.
        return ring.Add<Engine::WorldSprite>(
            {.Size = Vector2(size), .Tint = tint, .CornerRadius = size / 2, .RimWidth = rim, .Order = order});
    };
    // Three layers, told apart by their order: a backing that juts out 0.07 m all round, the pale
    // track, and the coloured ring that the progress bar fills.
    addDisc(0.74F, Color::Hex(0xFFF9EE), 0, 0);
    addDisc(0.6F, Color::Hex(0xE3DAC8), 0.15F, 1);
    auto& bar =
        ring.Add<Zelt::Progress::RadialFillProgressBar>({.Renderer = addDisc(0.6F, Color::Hex(0x2BB3A3), 0.15F, 2)});
    item.Add<ProgressTimerDisplay>({.ProgressBar = bar, .Temporary = place});

    // Measured from the ring at 2.15 m, the box spans 0.85 to 2.65 m above the staff's spot, so a
    // tap on the upper body counts as well.
    ring.Add<Engine::Collider>(Engine::Box3{{-0.5F, -1.3F, -0.5F}, {0.5F, 0.5F, 0.5F}});
    auto& tap = ring.Add<Zelt::Common::Selectable::SelectableBehaviour>();
    item.Add<AntiClickingTimerAcceleration>({.Temporary = place, .Selectable = tap});
}

void DressServicePlace(const ItemScenery& item, const ServicePlacePlan& plan, ServicePlace& place, bool isPaid) {
    AddProgressRing(item.Root, plan, place);
    item.Root.Add<Game::ServicePlaceStaff>({.ServicePlace = place, .Animator = *item.Staff});
    if (isPaid) {
        // Needs at least one piece when the service is paid; the coins rise from 1.2 m above the
        // first.
        auto& coins = AddCoinBurst(item.Root, plan.Pieces.front().Position + Vector3{0, CoinHeight, 0});
        item.Root.Add<Game::ServicePlaceMoneyParticleActivator>({.ServicePlace = place, .MoneyParticle = coins});
    }
}

Common::InteractionPoint& AddSeat(Object& place, const SeatPlan& plan, Engine::Vector2 seconds) {
    // The visitor turns before it sits down, so that all it has left to do is slide on to the seat.
    Object& approach = AddNumbered(place, "Seat", {plan.From.Position, plan.At.Turn});
    auto& input = approach.Add<Gathering::GatheringPoint>();
    Object& seat = AddChildAt(approach, "At", plan.At);
    // The approach is entry and way out alike, so a visitor gets up to where it sat down from.
    return approach.Add<Rest::RestPoint>(
        {.InputPoint = input, .RestPoint = seat, .OutputPoint = approach, .RestTime = seconds});
}

Common::IInteractionPlace& AddInteractionPlace(Object& places, const ContentPlan& plan) {
    Object& object = places.AddChild(plan.Name);
    Common::InteractionPlace::Setup setup{.Id = plan.Id};
    for (const SeatPlan& seat : plan.WorldSeats()) {
        setup.InteractionPoints.push_back(&AddSeat(object, seat, plan.Seconds));
    }
    for (const Spot& stand : plan.WorldStands()) {
        setup.InteractionPoints.push_back(
            &AddNumbered(object, "Stand", stand).Add<Inspection::InspectionPoint>({.InspectionTime = plan.Seconds}));
    }
    // Taken before the setup is moved into one of the components below.
    setup.PlaceCount = static_cast<int>(setup.InteractionPoints.size());
    // Seats decide the kind: a content with both seats and stands becomes a rest place that holds
    // the points of both.
    if (!plan.Seats.empty()) {
        return object.Add<Rest::RestPlace>(std::move(setup));
    }
    if (!plan.Stands.empty()) {
        return object.Add<Inspection::InspectionPlace>(std::move(setup));
    }
    // With nowhere to sit or stand, the count is not of real points but the appeal given in the
    // plan.
    return object.Add<Common::EmptyInteractionPlace>({.Id = plan.Id, .PlaceCount = plan.Appeal});
}

RoomContent& AddContent(Object& object, const RoomPlan& room, const Places& places) {
    if (!room.IsWaiting) {
        return object.Add<StandartRoomContent>({.InteractionPlaces = places, .CountPlacesToVisit = room.Visits});
    }
    Places main;
    Places additional;
    // The places must be in the order of the room's contents, as the flag is read by the same
    // index. Each place goes into exactly one group, either of which may stay empty, while the
    // room content also gets the full list.
    for (std::size_t i = 0; i < places.size(); ++i) {
        (room.Contents[i].IsAdditional ? additional : main).push_back(places[i]);
    }
    auto& mainGroup = object.Add<RoomContentGroup>({.InteractionPlaces = main});
    auto& additionalGroup = object.Add<RoomContentGroup>({.InteractionPlaces = additional});
    return object.Add<WaitingRoomContent>({places, mainGroup, additionalGroup});
}

Room& AddRoomOfKind(Object& object, RoomKind kind, const Room::Setup& setup) {
    switch (kind) {
    case RoomKind::Cafe:
        return object.Add<Game::GameWorld::Rooms::CafeRoom>(setup);
    case RoomKind::Shop:
        return object.Add<Game::World::Rooms::ShopRoom>(setup);
    case RoomKind::Rest:
        return object.Add<Game::World::Rooms::RestRoom>(setup);
    case RoomKind::Queue:
        return object.Add<Game::World::Rooms::QueueRoom>(setup);
    // Leaves the switch for the empty room below, where a kind without a case of its own would end
    // up too.
    case RoomKind::Empty:
        break;
    }
    return object.Add<Game::GameWorld::Rooms::EmptyRoom>(setup);
}

} // namespace

BuiltRoom BuildRoom(Object& parent, const FloorPlan& plan, const RoomPlan& room) {
    Object& root = parent.AddChild(room.Name);
    const RoomScenery scenery = BuildRoomScenery(root, plan, room);
    // Beside the interior, so that they are alive whether or not the room is open.
    Object& places = root.AddChild("Places");

    std::vector<BuiltItem<ServicePlace>> counters;
    ServiceGroup::Setup service{.GatheringPlace = AddGatheringArea(places, "Gathering", room.Gathering)};
    // The scenery lists its items in the plan's order, so one index pairs each item with its plan.
    for (std::size_t i = 0; i < room.ServicePlaces.size(); ++i) {
        ServicePlace& place = AddServicePlace(places, room.ServicePlaces[i]);
        // Service in a queue room brings no coins.
        DressServicePlace(scenery.ServicePlaces[i], room.ServicePlaces[i], place, room.Kind != RoomKind::Queue);
        service.ServicePlaces.push_back(&place);
        counters.push_back({scenery.ServicePlaces[i], place});
    }
    auto& serviceGroup = places.Add<ServiceGroup>(std::move(service));

    std::vector<BuiltItem<Common::IInteractionPlace>> contents;
    Places interactionPlaces;
    for (std::size_t i = 0; i < room.Contents.size(); ++i) {
        interactionPlaces.push_back(&AddInteractionPlace(places, room.Contents[i]));
        contents.push_back({scenery.Contents[i], *interactionPlaces.back()});
    }

    auto& improvement = places.Add<Game::World::Rooms::Common::RoomImprovement>();
    // The room sits on the root, while its content, entrance and improvement live under Places.
    // The same service group is given to the room and to its entrance.
    Room& built = AddRoomOfKind(root, room.Kind,
                                {.Id = room.Id,
                                 .Improvement = improvement,
                                 .ServiceGroup = serviceGroup,
                                 .Content = AddContent(places, room, interactionPlaces),
                                 .Entrance = AddEntrance(places, room, serviceGroup)});
    // Gets the interior and the construction scenery but not Places, which stays outside its
    // reach.
    root.Add<Game::GameWorld::Rooms::RoomOpener>(
        {.Room = built, .RoomContent = scenery.Interior, .Construction = scenery.Construction});
    return {.Plan = room,
            .Root = root,
            .Interior = scenery.Interior,
            .Construction = scenery.Construction,
            .Room = built,
            .Improvement = {scenery.Improvement, improvement},
            .ServicePlaces = std::move(counters),
            .Contents = std::move(contents)};
}

// The position is in the plan's frame, not relative to the parent, so callers pass full positions
// even when the parent already stands there.
Game::Particles::MoneyParticle& AddCoinBurst(Object& parent, Vector3 position) {
    Object& coins = AddChildAt(parent, "Coins", {position});
    auto& particles = coins.Add<Engine::ParticleSystem>({.Picture = "Icons/Coin"});
    return coins.Add<Game::Particles::MoneyParticle>({.Particle = particles});
}

} // namespace Scenes::World
