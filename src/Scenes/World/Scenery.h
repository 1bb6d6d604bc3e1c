#pragma once

// Builds all that is seen of the mall and hands back the objects, so that behaviour can be wired onto them. Nothing
// here reads the game's state: every room starts open, with every item in its first look. The objects that are built
// upon must stand unturned at the world's origin.

#include "Scenes/World/FloorPlan.h"

namespace Engine {
class Animator;
class MeshView;
class Object;
} // namespace Engine

namespace Scenes::World {

struct ItemScenery {
    const ItemPlan& Plan;
    /// Stays active: the place for the item's components. Named as the item is.
    Engine::Object& Root;
    /// The pieces, and a service place's member of staff: what is hidden until the item is bought.
    Engine::Object& Content;
    /// In the plan's order, each on an object of its own that stands where the piece does.
    std::vector<Engine::MeshView*> Pieces;
    /// Only a service place has one.
    Engine::Animator* Staff = nullptr;

    void ShowLook(int look) const;
};

struct RoomScenery {
    /// Floor, walls, fixtures, administrator and all items.
    Engine::Object& Interior;
    /// Inactive at first.
    Engine::Object& Construction;
    ItemScenery Improvement;
    /// Both in the plan's order.
    std::vector<ItemScenery> ServicePlaces;
    std::vector<ItemScenery> Contents;
};

struct SiteScenery {
    /// These two stand in the north-west corners of their grounds.
    Engine::Object& Office;
    Engine::Object& Yard;
    /// The figures in the office, in the plan's order.
    std::vector<Engine::Object*> Managers;
};

RoomScenery BuildRoomScenery(Engine::Object& roomObject, const FloorPlan& plan, const RoomPlan& room);

/// The street and its surroundings, the office and the yard; not the cars.
SiteScenery BuildSiteScenery(Engine::Object& parent, const SitePlan& site);

/// An animated person, on a new child that stands where its parent does.
Engine::Animator& AddFigure(Engine::Object& parent, const std::string& model, std::string_view controller);

/// The model of a person within its budget, with every part that the controller moves. What is not is an Error.
void CheckFigure(const std::string& model, std::string_view controller);

/// A new child that stands on the spot.
Engine::Object& AddChildAt(Engine::Object& parent, std::string name, const Spot& spot);

} // namespace Scenes::World
