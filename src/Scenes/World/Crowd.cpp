/*
 * Sets up the visitors and the street they arrive by. LoadCrowdPlan reads the kinds of figure and
 * checks them against the game's catalogue; MakeTemplates turns each kind into a recipe that
 * builds a visitor on demand. BuildCrowd makes the walkable ground and the ways first, because the
 * recipes refer to the ground and the load points look up the ways by name. The creator, sender
 * and loader then share one object, and both sender and loader work through the same creator.
 */
#include "Scenes/World/Crowd.h"

#include "Engine/Drawing/MeshView.h"
#include "Engine/Drawing/Model.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Storage/Resources.h"
#include "Engine/World/Animator.h"
#include "Game/Data/Catalogue.h"
#include "Game/Visitors/Visitor.h"
#include "Game/Visitors/VisitorAnimation.h"
#include "Game/Visitors/VisitorSupply.h"
#include "Game/Ways/WayToBuilding.h"
#include "Scenes/StartUpSteps.h"
#include "Scenes/World/Scenery.h"
#include "Scenes/World/Walkways.h"

namespace Scenes::World {

// One kind of figure. Its Id ties it to the kind with the same Id in the catalogue.
struct VisitorPlan {
    int Id = 0;
    std::string Name;
    std::string Model;
    Zelt::Common::Enums::GenderType Gender{};
    float Speed = 0;

    void Validate() const {
        // Exactly 1.5 passes. A plan that leaves the speed at its default of 0 is refused.
        if (Speed < 1.5F) {
            throw Engine::Error("Speed must be at least 1.5");
        }
        // The same animations that BuildVisitor gives to the figure, so the two names must change
        // together.
        Naming("Model", [this] { CheckFigure(Model, "Animations/Visitor"); });
    }
};
// Lists the fields by name for code that goes over them. A new field must be added here as well,
// or such code does not see it.
BOOST_DESCRIBE_STRUCT(VisitorPlan, (), (Id, Name, Model, Gender, Speed))

struct CrowdPlan {
    std::vector<VisitorPlan> Kinds;
    std::vector<Engine::ColorSlots> Complexions;
};
BOOST_DESCRIBE_STRUCT(CrowdPlan, (), (Kinds, Complexions))

namespace {

using namespace Game::Visitors;
using Engine::Object;
using Game::Ways::SingleWay;
using Game::Ways::SingleWayPoint;
using Game::Ways::Common::WayPoint;

// Each component takes those it works with by reference, which fixes the order: agent, movement,
// visitor, and then the animation, which also needs the figure's animator.
void BuildVisitor(Object& visitor, const VisitorPlan& plan, const CrowdPlan& crowd, Engine::NavSurface& ground) {
    auto& agent = visitor.Add<Engine::NavAgent>({.Surface = ground, .Speed = plan.Speed});
    auto& movement = visitor.Add<Common::VisitorMovement>({.Agent = agent});
    visitor.Add<Common::Visitor>({.Id = plan.Id, .GenderType = plan.Gender, .Movement = movement});
    auto& animator = AddFigure(visitor, plan.Model, "Animations/Visitor");
    visitor.Add<Common::FullVisitorAnimation>({.Movement = movement, .Animator = animator});
    // Without complexions the model keeps its own colours, and the remainder below never divides
    // by zero.
    if (!crowd.Complexions.empty()) {
        // Goes through the complexions in turn by the visitor's place among its siblings: with 3
        // of them, index 5 gets number 2. The visitor must therefore already have its place when
        // it is built.
        const auto& complexion = crowd.Complexions[visitor.SiblingIndex() % crowd.Complexions.size()];
        animator.Owner().Find<Engine::MeshView>()->SetColors(complexion);
    }
}

std::vector<VisitorTemplate> MakeTemplates(Engine::NavSurface& ground) {
    std::vector<VisitorTemplate> templates;
    // Must stay a reference. The recipes below keep references to this plan and are used after
    // this function has returned, so a local copy would leave them dangling.
    const auto& crowd = LoadCrowdPlan();
    for (const VisitorPlan& plan : crowd.Kinds) {
        const auto build = [&plan, &crowd, &ground](Object& visitor) { BuildVisitor(visitor, plan, crowd, ground); };
        templates.push_back({{.Name = plan.Name, .Build = build}, plan.Id});
    }
    return templates;
}

// Makes one child for each path, numbered from 0 after the given name, with its points as
// children: "LeftInto0/Point0", "LeftInto0/Point1" and so on. AddLoadPoints finds them by these
// names. A point's id is its index in the path.
std::vector<Game::Ways::Common::Way*> AddWays(Object& street, std::string_view name, const std::vector<Path>& paths) {
    std::vector<Game::Ways::Common::Way*> ways;
    for (const Path& path : paths) {
        Object& way = street.AddChild(fmt::format("{}{}", name, ways.size()));
        std::vector<WayPoint*> points;
        for (const Spot& spot : path) {
            const int id = static_cast<int>(points.size());
            points.push_back(&AddChildAt(way, fmt::format("Point{}", id), spot).Add<WayPoint>(id));
        }
        ways.push_back(&way.Add<SingleWay>({.Points = std::move(points)}));
    }
    return ways;
}

// Each load point joins one of the ways into the building at a given point. The plan names it by
// side and numbers: left, way 1, next 2 becomes "LeftInto1/Point2". The ways must already be on
// the street, and a path that matches nothing stops the start with an error.
std::vector<SingleWayPoint*> AddLoadPoints(Object& street, const std::vector<LoadPointPlan>& plans) {
    std::vector<SingleWayPoint*> points;
    for (const LoadPointPlan& plan : plans) {
        const std::string path = fmt::format("{}Into{}/Point{}", plan.IsLeft ? "Left" : "Right", plan.Way, plan.Next);
        const Object* next = street.FindChild(path);
        if (next == nullptr) {
            throw Engine::Error("A load point leads to \"{}\", which the street does not have", path);
        }
        Object& spot = AddChildAt(street, fmt::format("LoadPoint{}", points.size()), plan.At);
        // The found object carries the WayPoint, and its parent the SingleWay.
        points.push_back(&spot.Add<SingleWayPoint>({*next->FindInParents<SingleWay>(), *next->Find<WayPoint>()}));
    }
    return points;
}

/// Each figure is of a kind in Game/Visitors/, and each kind has one. The models and colours are read now, so that a
/// mistake in one stops the start rather than the first visitor of its kind.
void CheckKinds(const CrowdPlan& crowd) {
    for (std::size_t i = 0; i < crowd.Complexions.size(); ++i) {
        for (const auto& [slot, color] : crowd.Complexions[i]) {
            // The resolved colour is dropped; the call is made for the error that a bad one
            // raises.
            Naming(fmt::format("Complexions[{}].{}", i, slot), [&color] { Engine::ResolveColor(color); });
        }
    }
    const auto kinds = Game::Data::Catalogue::Visitors();
    for (std::size_t i = 0; i < crowd.Kinds.size(); ++i) {
        const VisitorPlan& plan = crowd.Kinds[i];
        if (std::ranges::none_of(kinds, [&plan](const auto* kind) { return kind->Id == plan.Id; })) {
            throw Engine::Error("Kinds[{}].Id: Game/Visitors/ has no kind {}", i, plan.Id);
        }
        Naming(fmt::format("Kinds[{}].Model", i), [&plan] { Engine::Model::Load(plan.Model); });
    }
    // The other direction: with kinds 1, 2 and 3 in the catalogue and figures for 1 and 2, this
    // throws for 3.
    for (const auto* kind : kinds) {
        if (std::ranges::find(crowd.Kinds, kind->Id, &VisitorPlan::Id) == crowd.Kinds.end()) {
            throw Engine::Error("Kinds: there is no figure for the kind {} of Game/Visitors/", kind->Id);
        }
    }
}

} // namespace

// The checks run on every call, so whoever gets a plan from here gets one that has passed them.
const CrowdPlan& LoadCrowdPlan() {
    const auto& crowd = Engine::Resources::Current().Load<CrowdPlan>("Building/Visitors");
    Naming(Engine::Resources::NameOf("Building/Visitors"), [&crowd] { CheckKinds(crowd); });
    return crowd;
}

VisitorLoader& BuildCrowd(Object& mall, const FloorPlan& plan, const Game::GameWorld::Building& building,
                          Game::GameWorld::BuildingInterior& interior, StartUpSteps& steps) {
    const StreetPlan& ways = plan.Site.Street;
    Object& street = mall.AddChild("Street");
    // The surface that every visitor's agent walks on. The recipes hold a reference to it, so it
    // must last as long as visitors are built.
    auto& ground = street.Add<Engine::NavSurface>({.Floors = Floors(plan), .Obstacles = Obstacles(plan)});
    auto& wayToBuilding = street.Add<Game::Ways::WayToBuilding>({
        .BuildingInterior = interior,
        .LeftIntoWays = AddWays(street, "LeftInto", ways.LeftInto),
        .RightIntoWays = AddWays(street, "RightInto", ways.RightInto),
        .LeftOutWays = AddWays(street, "LeftOut", ways.LeftOut),
        .RightOutWays = AddWays(street, "RightOut", ways.RightOut),
    });

    Object& visitors = mall.AddChild("Visitors");
    auto& pool = visitors.Add<Engine::ObjectPool>();
    auto& creator = visitors.Add<VisitorCreator>({.Templates = MakeTemplates(ground), .ParentVisitors = pool});
    steps.Add(Immediate::Visitors, creator);
    auto& flow = visitors.Add<VisitorFlow>({.Building = building});
    // AddLoadPoints is called only here, after the ways have been added to the street above.
    visitors.Add<VisitorSender>({.Flow = flow,
                                 .WayToBuilding = wayToBuilding,
                                 .VisitorCreator = creator,
                                 .LoadPoints = AddLoadPoints(street, ways.LoadPoints)});
    return visitors.Add<VisitorLoader>({.VisitorCreator = creator, .Building = building});
}

} // namespace Scenes::World
