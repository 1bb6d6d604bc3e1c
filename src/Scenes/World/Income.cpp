/*
 * Adds the earning behaviour to a mall that already stands. BuildIncome takes the yard first, then
 * the office, then the rooms, whose machines and bins are gathered into two lists spanning the
 * whole mall. Each list becomes a collection with a caretaker that empties it, and the subsidy
 * returned at the end is built on both caretakers. Collections and the office's work are
 * registered as immediate steps, and the automation that leans on them as deferred ones.
 */
#include "Scenes/World/Income.h"

#include "Engine/Drawing/MeshView.h"
#include "Engine/Drawing/Model.h"
#include "Engine/Drawing/WorldSprite.h"
#include "Engine/Scene/Object.h"
#include "Engine/Storage/Resources.h"
#include "Engine/World/Collider.h"
#include "Game/Acruals/SubsidyAccrual.h"
#include "Game/GameWorld/Delivery/DeliveryCarInspection.h"
#include "Game/GameWorld/Delivery/Parking.h"
#include "Game/GameWorld/Fillable/FillableCollection.h"
#include "Game/GameWorld/Managers/ManagerWork.h"
#include "Game/Interaction/InteractionPlace.h"
#include "Game/Particles/MoneyParticle.h"
#include "Scenes/StartUpSteps.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"
#include "Zelt/Common/Selectable/SelectableItem.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Scenes::World {

namespace {

using namespace Game::GameWorld::Delivery;
using namespace Game::GameWorld::Fillable;
using Engine::Box3;
using Engine::Object;
using Engine::Vector3;
using Zelt::Animations::FadeAnimation;
using Zelt::Common::Selectable::SelectableBehaviour;

// Heights are metres above the object that carries the marker. They shape more than the picture,
// since the tap boxes and the coin bursts are worked out from them.
constexpr float MachineMarkHeight = 3;
constexpr float BinMarkHeight = 2;
constexpr float FullMarkSize = 1.3F;
constexpr float CarMarkHeight = 5;
constexpr float CarMarkSize = 2.2F;
// In metres a second.
constexpr float DrivingSpeed = 8;
// Counts twice: in the movement itself and in the estimate of how long a car takes to park, so the
// two stay in step.
constexpr float ReversingSpeed = 3;
/// Deliveries that began together often end together, so each bay's car comes this much sooner than the one before.
constexpr int SecondsBetweenArrivals = 5;

Vector3 Up(float metres) {
    return {0, metres, 0};
}

/// A hidden marker that says "tap here for money".
FadeAnimation& AddMarker(Object& parent, float height, float size) {
    Object& marker = parent.AddChild("Marker");
    marker.SetLocalPosition(Up(height));
    marker.SetActive(false);
    auto& sprite = marker.Add<Engine::WorldSprite>({.Picture = "Icons/Collect", .Size = {size, size}, .Order = 10});
    return marker.Add<FadeAnimation>({.Renderer = sprite});
}

/// One for each piece of a content, tappable from its foot to the top of its mark.
void AddFillables(const BuiltItem<Game::Interaction::Common::IInteractionPlace>& item, const std::vector<int>& ids,
                  float markHeight, std::vector<FillableEntity*>& all) {
    // Id i belongs to piece i, so there must be at least as many pieces as ids. An empty list adds
    // nothing, which is how contents without machines or bins pass through.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Vector3 foot = item.Scenery.Plan.Pieces[i].Position;
        Object& object = AddChildAt(item.Scenery.Content, fmt::format("Collect{}", i + 1), {foot});
        // The list is the caller's and keeps growing from call to call. It holds plain pointers,
        // as the entity belongs to its object.
        auto& entity = *all.emplace_back(&object.Add<FillableEntity>({.Id = ids[i], .InteractionPlace = item.Place}));
        object.Add<FillableFullDisplay>(
            {.FillableEntity = entity, .Animation = AddMarker(object, markHeight, FullMarkSize)});
        // Relative to the foot. A machine's box ends at 3 + 0.65 = 3.65 m, a bin's at 2 + 0.65 =
        // 2.65 m.
        object.Add<Engine::Collider>(Box3{{-0.6F, 0, -0.6F}, {0.6F, markHeight + FullMarkSize / 2, 0.6F}});
        // The burst's position includes the foot again although its parent stands there, because
        // it is given in the plan's frame, while the marker's height is local. Coins start a metre
        // below the mark: 2 m up for a machine, 1 m for a bin.
        object.Add<FillableSelector>({.FillableEntity = entity,
                                      .Selectable = object.Add<SelectableBehaviour>(),
                                      .MoneyParticle = AddCoinBurst(object, foot + Up(markHeight - 1))});
    }
}

template <class Collection>
AutoCollect& AddCollection(Object& object, std::vector<FillableEntity*> entities, StartUpSteps& steps) {
    auto& collection = object.Add<Collection>(std::move(entities));
    auto& caretaker = object.Add<AutoCollect>({.Collection = collection});
    // The collection goes into an immediate step and the caretaker that works on it into a
    // deferred one.
    steps.Add(Immediate::Collections, collection);
    steps.Add(Deferred::Automation, caretaker);
    return caretaker;
}

Game::ProfitAccrual& AddSubsidy(const Mall& mall, Object& income, StartUpSteps& steps) {
    std::vector<FillableEntity*> machines;
    std::vector<FillableEntity*> bins;
    for (const BuiltRoom& room : mall.Rooms) {
        // Built contents and planned contents run in parallel, so one index serves both.
        for (std::size_t i = 0; i < room.Contents.size(); ++i) {
            AddFillables(room.Contents[i], room.Plan.Contents[i].VendingMachineIds, MachineMarkHeight, machines);
            AddFillables(room.Contents[i], room.Plan.Contents[i].RubbishBinIds, BinMarkHeight, bins);
        }
    }
    // Braced initialisers are evaluated from left to right, so the steps are added for the
    // machines, then the bins, and last for the subsidy that needs both. A mall without machines
    // or bins still gets both collections, just empty.
    auto& subsidy = income.Add<Game::Acruals::SubsidyAccrual>(
        {.AutoCollectVendingMachines = AddCollection<Vending::VendingMachineCollection>(income, machines, steps),
         .AutoCollectRubbishBins = AddCollection<Rubbish::RubbishBinCollection>(income, bins, steps)});
    steps.Add(Deferred::Automation, subsidy);
    return subsidy;
}

// Uses only the positions of the spots and drops their turns. Driven backwards, a path of A, B, C
// becomes a spline through C, B, A at 3 m/s instead of 8.
MovementData Drive(const Path& path, bool isBackwards) {
    std::vector<Vector3> points;
    std::ranges::transform(path, std::back_inserter(points), &Spot::Position);
    if (isBackwards) {
        std::ranges::reverse(points);
    }
    return {Engine::Spline(points), isBackwards, isBackwards ? ReversingSpeed : DrivingSpeed};
}

DeliveryCarCreator::Template CarTemplate(const BayPlan& bay) {
    // The model is captured by copy, since the function is kept in the template and called later,
    // when a car is wanted.
    const auto build = [model = bay.Model](Object& car) -> DeliveryCar& {
        // The shaking is put on a child, so that it scales the mesh alone and leaves the object
        // that follows the spline untouched.
        Object& body = car.AddChild("Body");
        body.Add<Engine::MeshView>({.Model = model, .IsMoving = true, .ShadowSize = {2.4F, 4.6F}});
        auto& rumble = body.Add<Zelt::Animations::AdvancedScaleAnimation>(
            {.Time = 0.08F, .UpperBound = {1, 1.015F, 1}, .LowerBound = {1, 0.985F, 1}});
        return car.Add<DeliveryCar>({.Follower = car.Add<Engine::SplineFollower>(), .MoveAnimation = rumble});
    };
    using enum Game::Data::ClassType;
    return {.Id = bay.CarId, .ClassType = bay.IsPremium ? Premium : Standart, .Build = build};
}

DeliveryCarInspection& AddBay(Object& yard, const BayPlan& plan, ExitRoad& road, int secondsEarly) {
    Object& bay = AddChildAt(yard, fmt::format("Bay{}", plan.CarId), plan.Parked);
    // The arrival path must have at least one spot, since the car appears at its first. The bay
    // object itself, placed where the car parks, is the waiting point.
    Parking::Setup parking{.CarCreator = bay.Add<DeliveryCarCreator>(
                               {.SpawnPoint = plan.Arrival.front().Position, .Templates = {CarTemplate(plan)}}),
                           .WaitPoint = bay,
                           .ExitFromParking = bay.Add<ExitFromParking>({Drive(plan.Departure, false), road}),
                           .ToParkingMovementData = Drive(plan.Arrival, false),
                           .ParkMovementData = Drive(plan.Parking, true)};
    // Worked out before the setup is moved into the Parking below. With 40 m of arrival and 6 m of
    // reversing it is 40 / 8 + 6 / 3 = 7 seconds.
    const float secondsToPark = parking.ToParkingMovementData.Path.Length() / DrivingSpeed +
                                parking.ParkMovementData.Path.Length() / ReversingSpeed;

    // The car below the marker takes the tap too.
    FadeAnimation& fade = AddMarker(bay, CarMarkHeight, CarMarkSize);
    Object& marker = fade.Owner();
    marker.Add<Zelt::Animations::SoarAnimation>({});
    // The marker hangs 5 m up, so a box reaching 5 m down from it ends at the ground of the bay.
    marker.Add<Engine::Collider>(Box3{{-1.2F, -CarMarkHeight, -1.2F}, Vector3(1.2F)});
    auto& tap = marker.Add<SelectableBehaviour>();
    auto& item = bay.Add<Zelt::Common::Selectable::SelectableItem>({.FadeAnimationItem = fade, .Selectable = tap});
    bay.Add<Game::Particles::MoneyParticleSelectable>(
        {.MoneyParticle = AddCoinBurst(bay, plan.Parked.Position + Up(3)), .Selectable = tap});

    // Rounding up keeps the whole seconds from falling short of the drive. A drive of 7.25 s in
    // the third bay gives 8 + 10 = 18.
    return bay.Add<DeliveryCarInspection>(
        {.Id = plan.CarId,
         .Parking = bay.Add<Parking>(std::move(parking)),
         .SelectableItem = item,
         .LeftTimeToArrival = static_cast<int>(std::ceil(secondsToPark)) + secondsEarly});
}

void AddDeliveries(Object& yard, const YardPlan& plan, StartUpSteps& steps) {
    DeliveryCarInspectionCollection::Setup bays;
    // One road for the whole yard, shared by the exits of all bays.
    auto& road = yard.Add<ExitRoad>();
    for (int secondsEarly = 0; const BayPlan& bay : plan.Bays) {
        // Read now, so that a mistake in it stops the start rather than the first delivery.
        const std::string place =
            fmt::format("{}: Yard.Bays[{}].Model", Engine::Resources::NameOf("Building/Site"), &bay - plan.Bays.data());
        // The loaded model is not kept here. Naming ties a failure to the place in the site's
        // data, such as Yard.Bays[2].Model for the third bay.
        Naming(place, [&bay] { Engine::Model::Load(bay.Model); });
        (bay.IsPremium ? bays.PremiumCars : bays.StandartCars).push_back(&AddBay(yard, bay, road, secondsEarly));
        secondsEarly += SecondsBetweenArrivals;
    }
    steps.Add(Immediate::Collections, yard.Add<DeliveryCarInspectionCollection>(std::move(bays)));
    steps.Add(Deferred::Automation, yard.Add<DeliveryCarManager>());
}

} // namespace

Game::ProfitAccrual& BuildIncome(const Mall& mall, StartUpSteps& steps) {
    const SitePlan& site = mall.Plan.Site;
    AddDeliveries(mall.Site.Yard, site.Yard, steps);

    auto& coins = AddCoinBurst(mall.Site.Office, site.Office.Ground.Middle() + Up(1.5F));
    steps.Add(Immediate::Income,
              mall.Site.Office.Add<Game::GameWorld::Managers::ManagerWork>({.MoneyParticle = coins}));

    // The collections, their caretakers and the subsidy all live on this one child, apart from the
    // rooms whose machines they serve.
    return AddSubsidy(mall, mall.Root.AddChild("Income"), steps);
}

} // namespace Scenes::World
