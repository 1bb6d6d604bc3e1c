/*
 * Turns the floor plan into scene objects: for a room a construction site and an interior with its
 * items, for the site the surroundings, the office and the yard with the managers. The small
 * helpers nest, from AddChildAt up through AddFigure and AddModel to BuildItem. What is returned
 * refers to the objects and the plan's items without owning them, so both must outlive it.
 * CheckFigure builds nothing and only matches a model's parts against its animation.
 */
#include "Scenes/World/Scenery.h"

#include "Engine/Drawing/MeshView.h"
#include "Engine/Drawing/Model.h"
#include "Engine/Scene/Object.h"
#include "Engine/Storage/Resources.h"
#include "Engine/World/Animator.h"
#include "Game/Tools/StaticBatching.h"
#include "Scenes/World/Shell.h"

#include <fmt/format.h>

#include <functional>
#include <set>

namespace Scenes::World {

using Engine::MeshView;
using Engine::Object;

namespace {

// The animator sits on a Figure below the named object, so the object on the spot is its owner's
// parent.
Engine::Animator& AddStaff(Object& parent, std::string name, const std::string& model, const Spot& spot) {
    return AddFigure(AddChildAt(parent, std::move(name), spot), model, "Animations/Staff");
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

/// Reads the model now: nothing else asks for it before it is drawn.
Object& BuildAnnex(Object& parent, std::string name, const AnnexPlan& annex) {
    Engine::Model::Load(annex.Model);
    // The ground's y is the world's z. Owner is the new child, not the parent passed in.
    return AddModel(parent, std::move(name), annex.Model, {{annex.Ground.Min.x, 0, annex.Ground.Min.y}}).Owner();
}

} // namespace

// Looks count from 1, the one that BuildItem starts with. A member of staff is not touched.
void ItemScenery::ShowLook(int look) const {
    for (MeshView* piece : Pieces) {
        piece->SetModel(Plan.LookModel(look));
    }
}

RoomScenery BuildRoomScenery(Object& roomObject, const FloorPlan& plan, const RoomPlan& room) {
    return Naming(room.File, [&] {
        Object& construction = roomObject.AddChild("Construction");
        construction.SetActive(false);
        construction.Add<MeshView>(MakeBuildingSite(plan, room));

        Object& interior = roomObject.AddChild("Interior");
        // The shell is in the world's coordinates already; the fixtures are moved to the room's
        // corner.
        interior.AddChild("Shell").Add<MeshView>(MakeShell(plan, room));
        if (!room.Fixtures.empty()) {
            AddModel(interior, "Fixtures", room.Fixtures, {room.Corner()});
        }
        if (room.Administrator) {
            Naming("AdministratorModel",
                   [&] { AddStaff(interior, "Administrator", room.AdministratorModel, *room.Administrator); });
        }

        RoomScenery scenery{interior, construction, BuildItem(interior, room.Improvement), {}, {}};
        for (const ServicePlacePlan& place : room.ServicePlaces) {
            // This reference holds only until the next emplace_back, which may move the items, so
            // it must not be kept.
            ItemScenery& item = scenery.ServicePlaces.emplace_back(BuildItem(interior, place));
            // Without the auto& the lambda would return by value, and the address would not be
            // that of the animator in the scene.
            item.Staff = &Naming("StaffModel", [&]() -> auto& {
                return AddStaff(item.Content, "Staff", room.StaffModel, place.WorldStaff());
            });
        }
        for (const ContentPlan& content : room.Contents) {
            scenery.Contents.push_back(BuildItem(interior, content));
        }
        return scenery;
    });
}

SiteScenery BuildSiteScenery(Object& parent, const SitePlan& site) {
    return Naming(Engine::Resources::NameOf("Building/Site"), [&] {
        Object& surroundings = parent.AddChild("Surroundings");
        for (const std::string& model : site.Scenery) {
            // Takes what follows the last slash: Town/Tree becomes Tree. Without a slash, npos + 1
            // wraps to 0 and the whole name stays.
            AddModel(surroundings, model.substr(model.rfind('/') + 1), model);
        }
        // After the loop, so that every scenery model is already a child. The office and the yard
        // hang from the parent and are not handed over.
        surroundings.Add<Game::Tools::StaticBatching::StaticBatchingCombiner>({.Objects = {&surroundings}});
        SiteScenery scenery{
            Naming("Office.Model", [&]() -> auto& { return BuildAnnex(parent, "Office", site.Office); }),
            Naming("Yard.Model", [&]() -> auto& { return BuildAnnex(parent, "Yard", site.Yard); }),
            {}};
        for (std::size_t i = 0; i < site.Office.Managers.size(); ++i) {
            const ManagerPlan& manager = site.Office.Managers[i];
            const std::string name = fmt::format("Manager{}", manager.Id);
            Engine::Animator& animator = Naming(fmt::format("Office.Managers[{}].Model", i), [&]() -> auto& {
                return AddStaff(scenery.Office, name, manager.Model, manager.At);
            });
            animator.SetBool("IsWork", true);
            // Keeps the object that stands on the spot, not the Figure below it that owns the
            // animator.
            scenery.Managers.push_back(animator.Owner().Parent());
        }
        return scenery;
    });
}

Engine::Animator& AddFigure(Object& parent, const std::string& model, std::string_view controller) {
    // Read now, so that a mistake in it stops the start rather than the first frame that shows the figure.
    Engine::Model::Load(model);
    Object& figure = parent.AddChild("Figure");
    // The view must exist first, as the animator is given it.
    auto& view = figure.Add<MeshView>({.Model = model, .IsMoving = true, .ShadowSize = Engine::Vector2(0.8F)});
    return figure.Add<Engine::Animator>({.Figure = view, .Controller = controller});
}

void CheckFigure(const std::string& model, std::string_view controller) {
    std::set<std::string, std::less<>> parts;
    // A std::function because the lambda calls itself. It follows included models and groups to
    // any depth, and an empty list ends it.
    const std::function<void(const std::vector<Engine::Shape>&)> collect = [&](const auto& shapes) {
        for (const Engine::Shape& shape : shapes) {
            if (!shape.Part.empty()) {
                parts.insert(shape.Part);
            }
            collect(shape.Included != nullptr ? shape.Included->Shapes : shape.Group);
        }
    };
    collect(Engine::Model::LoadFigure(model).Shapes);
    const auto& clips = Engine::Resources::Current().Load<std::vector<Engine::AnimationClip>>(controller);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (std::size_t j = 0; j < clips[i].Tracks.size(); ++j) {
            const std::string& part = clips[i].Tracks[j].Part;
            // A track without a part name passes unchecked.
            if (!part.empty() && !parts.contains(part)) {
                throw Engine::Error("{}: [{}].Tracks[{}].Part: \"{}\" is no part of {}, whose parts are {}",
                                    Engine::Resources::NameOf(controller), i, j, part, Engine::Resources::NameOf(model),
                                    fmt::join(parts, ", "));
            }
        }
    }
}

Object& AddChildAt(Object& parent, std::string name, const Spot& spot) {
    Object& child = parent.AddChild(std::move(name));
    child.SetPosition(spot.Position);
    child.SetRotation(spot.Rotation());
    return child;
}

} // namespace Scenes::World
