#include "Scenes/World/Scenery.h"

#include "Engine/Drawing/MeshView.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"
#include "Scenes/World/Shell.h"

#include <fmt/core.h>

#include <cmath>

namespace Scenes::World {

using Engine::MeshView;
using Engine::Object;

namespace {

/// Keeps a figure that never leaves its spot from looking like a statue. It costs nothing while nobody sees it.
class Fidget final : public Engine::Component {
public:
    struct Setup {
        MeshView& Figure;
        /// How far the hands are raised, in degrees.
        float Reach = 0;
    };

    explicit Fidget(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override {
        ListenForLife(_setup.Figure.Posing, [this](Engine::Pose& pose) { Move(pose); });
    }

    void Move(Engine::Pose& pose) const {
        const Engine::Vector3 position = Owner().Position();
        const double time = Engine::Clock::Current().Seconds() + position.x * 1.7 + position.z;
        const auto wave = [time](double speed) { return static_cast<float>(std::sin(time * speed)); };
        const auto raised = [this](float share) {
            return Engine::Quaternion(Engine::Vector3(-glm::radians(_setup.Reach * (1 + 0.3F * share)), 0, 0));
        };
        pose.Whole().Rotation = Engine::Yaw(10 * wave(0.7));
        pose["LeftArm"].Rotation = raised(wave(3.1));
        pose["RightArm"].Rotation = raised(-wave(2.3));
    }

    Setup _setup;
};

constexpr float WorkingReach = 60;
constexpr float IdleReach = 18;

Object& AddFigure(Object& parent, std::string name, const std::string& model, const Spot& spot, float reach) {
    Object& figure = AddChildAt(parent, std::move(name), spot);
    auto& view = figure.Add<MeshView>({.Model = model, .IsMoving = true, .ShadowSize = Engine::Vector2(0.8F)});
    figure.Add<Fidget>({.Figure = view, .Reach = reach});
    return figure;
}

MeshView& AddModel(Object& parent, std::string name, const std::string& model, const Spot& spot = {}) {
    return AddChildAt(parent, std::move(name), spot).Add<MeshView>({.Model = model});
}

ItemScenery BuildItem(Object& interior, const ItemPlan& item) {
    Object& root = interior.AddChild(item.Name);
    ItemScenery scenery{item, root, root.AddChild("Content"), {}};
    for (const Spot& piece : item.Pieces) {
        const std::string name = fmt::format("Piece{}", scenery.Pieces.size() + 1);
        scenery.Pieces.push_back(&AddModel(scenery.Content, name, item.LookModel(1), piece));
    }
    return scenery;
}

Object& BuildAnnex(Object& parent, std::string name, const AnnexPlan& annex) {
    return AddModel(parent, std::move(name), annex.Model, {{annex.Ground.Min.x, 0, annex.Ground.Min.y}}).Owner();
}

} // namespace

void ItemScenery::ShowLook(int look) const {
    for (MeshView* piece : Pieces) {
        piece->SetModel(Plan.LookModel(look));
    }
}

RoomScenery BuildRoomScenery(Object& roomObject, const FloorPlan& plan, const RoomPlan& room) {
    Object& construction = roomObject.AddChild("Construction");
    construction.SetActive(false);
    construction.Add<MeshView>(MakeBuildingSite(plan, room));

    Object& interior = roomObject.AddChild("Interior");
    interior.AddChild("Shell").Add<MeshView>(MakeShell(plan, room));
    if (!room.Fixtures.empty()) {
        AddModel(interior, "Fixtures", room.Fixtures, {room.Corner()});
    }
    if (room.Administrator) {
        AddFigure(interior, "Administrator", room.AdministratorModel, *room.Administrator, IdleReach);
    }

    RoomScenery scenery{interior, construction, BuildItem(interior, room.Improvement), {}, {}};
    for (const ServicePlacePlan& place : room.ServicePlaces) {
        scenery.ServicePlaces.push_back(BuildItem(interior, place));
        AddFigure(scenery.ServicePlaces.back().Content, "Staff", room.StaffModel, place.WorldStaff(), WorkingReach);
    }
    for (const ContentPlan& content : room.Contents) {
        scenery.Contents.push_back(BuildItem(interior, content));
    }
    return scenery;
}

SiteScenery BuildSiteScenery(Object& parent, const SitePlan& site) {
    Object& surroundings = parent.AddChild("Surroundings");
    for (const std::string& model : site.Scenery) {
        AddModel(surroundings, model.substr(model.rfind('/') + 1), model);
    }
    SiteScenery scenery{BuildAnnex(parent, "Office", site.Office), BuildAnnex(parent, "Yard", site.Yard), {}};
    for (const ManagerPlan& manager : site.Office.Managers) {
        const std::string name = fmt::format("Manager{}", manager.Id);
        scenery.Managers.push_back(&AddFigure(scenery.Office, name, manager.Model, manager.At, WorkingReach));
    }
    return scenery;
}

Object& AddChildAt(Object& parent, std::string name, const Spot& spot) {
    Object& child = parent.AddChild(std::move(name));
    child.SetPosition(spot.Position);
    child.SetRotation(spot.Rotation());
    return child;
}

} // namespace Scenes::World
