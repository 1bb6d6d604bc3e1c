/*
 * Builds a still scene of the mall from its floor plan, then sizes the screen and places a camera
 * to frame it. Build furnishes the rooms through Dress and passes those asked for to Extras, which
 * adds marks and visitors. These hang under an object beside the mall, so they stay out of the
 * triangle counts. Extras checks HasSpots and HasPeople itself, so its callers need not.
 */
#include "MallPicture.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/MeshView.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Scenes/World/Scenery.h"
#include "Scenes/World/Walkways.h"

#include <fmt/core.h>

namespace Preview {

using namespace Scenes::World;
using Engine::MeshView;
using Engine::Object;
using Engine::ShapeKind;
using Engine::Vector3;

namespace {

// Used for both the picture and the camera, which keeps them in proportion: 1500 pixels wide gives
// 1200 high, and a radius of 20 metres gives a camera size of 16.
constexpr float HeightToWidth = 0.8F;
constexpr float CameraHeight = 100;

/// Shows what happens on the spots of the floor plan.
class Extras final : public Engine::Component {
public:
    explicit Extras(const MallPicture& picture) : _picture(picture) {}

    void AddRoom(const RoomPlan& room) {
        // Each kind of mark has its own height, up to 0.04 for obstacles and 0.06 for spots. Marks
        // of equal height would flicker where they overlap.
        Mark({room.Entrance.Middle(), room.Entrance.Size()}, "Green", 0.03F);
        Mark({room.Gathering.Middle(), room.Gathering.Size()}, "Yellow", 0.035F);
        for (const ServicePlacePlan& place : room.ServicePlaces) {
            for (const Spot& spot : place.WorldQueue()) {
                Point(spot, "Blue");
                AddVisitor(spot, false);
            }
            Point(place.WorldExit(), "Black");
        }
        for (const ContentPlan& content : room.Contents) {
            for (const SeatPlan& seat : content.WorldSeats()) {
                Point(seat.From, "Orange");
                AddVisitor(seat.At, true);
            }
            for (const Spot& stand : content.WorldStands()) {
                Point(stand, "Plum");
                AddVisitor(stand, false);
            }
        }
    }

    void Mark(const Engine::Footprint& ground, const std::string& color, float height) {
        if (ground.Size.x > 0) {
            Draw(ground, {.Size = {ground.Size.x, height, ground.Size.y}, .Color = {color}});
        }
    }

private:
    // The triangle's outline is longer than it is wide, 0.43 against 0.36, so its tip tells which
    // way the spot is turned.
    void Point(const Spot& spot, const std::string& color) {
        Draw({.Center = spot.Position, .Rotation = spot.Rotation()},
             {.Kind = ShapeKind::Prism,
              .Size = Vector3(0.06F),
              .Color = {color},
              .Axis = Engine::ShapeAxis::Y,
              .Outline = {{-0.18F, -0.15F}, {0.18F, -0.15F}, {0, 0.28F}}});
    }

    void Draw(const Engine::Footprint& place, const Engine::Shape& shape) {
        if (_picture.HasSpots) {
            Object& mark = AddChildAt(Owner(), "Mark", {place.Center});
            mark.SetRotation(place.Rotation);
            mark.Add<MeshView>(Engine::Model{.Shapes = {shape}});
        }
    }

    void AddVisitor(const Spot& spot, bool isSeated) {
        if (!_picture.HasPeople) {
            return;
        }
        // Goes through the kinds in turn and on from room to room: with five kinds, the sixth
        // visitor gets the first again.
        auto& view = AddChildAt(Owner(), "Visitor", spot)
                         .Add<MeshView>({.Model = _kinds[_visitorCount++ % _kinds.size()],
                                         .IsMoving = true,
                                         .ShadowSize = Engine::Vector2(0.8F)});
        if (isSeated) {
            ListenForLife(view.Posing, [](Engine::Pose& pose) {
                const Engine::Quaternion forwards(Vector3(glm::radians(-90.0F), 0, 0));
                pose["LeftLeg"].Rotation = forwards;
                pose["RightLeg"].Rotation = forwards;
            });
        }
    }

    // A copy, so the component does not depend on how long the caller's picture lives.
    MallPicture _picture;
    std::vector<std::string> _kinds = Engine::Model::List("Models/People/Visitors");
    std::size_t _visitorCount = 0;
};

// Counts every placed copy: ten chairs of 200 triangles add 2000. Views made from shapes have no
// model name and are passed over, as is whatever is inactive, so a room must be dressed before it
// is counted.
std::size_t TrianglesOfModels(const Object& root) {
    std::size_t triangles = 0;
    for (const MeshView* view : root.FindAll<MeshView>()) {
        if (!view->Model().empty() && view->Owner().IsActiveInHierarchy()) {
            triangles += Engine::Mesh::Of(view->Model()).TriangleCount();
        }
    }
    return triangles;
}

void Dress(const RoomScenery& scenery, int look, bool isClosed) {
    scenery.Interior.SetActive(!isClosed);
    scenery.Construction.SetActive(isClosed);
    scenery.Improvement.ShowLook(look);
    for (const auto* items : {&scenery.ServicePlaces, &scenery.Contents}) {
        for (const ItemScenery& item : *items) {
            item.ShowLook(look);
            item.Content.SetActive(look > 0);
        }
    }
}

// Around wins over RoomId, and RoomId over the whole mall. A view from Around is returned as
// given, while the others are aimed a metre above the ground and widened by 0.7: bounds 50 metres
// wide give a radius of 30.7.
View ViewOf(const MallPicture& picture, const FloorPlan& plan) {
    if (!picture.Around.empty()) {
        return {{picture.Around.at(0), 0, picture.Around.at(1)}, picture.Around.at(2)};
    }
    const Area& bounds = plan.Site.Camera.Bounds;
    View view =
        picture.RoomId != 0 ? plan.Room(picture.RoomId).Overview() : View{bounds.Middle(), bounds.Size().x * 0.6F};
    view.Target.y = 1;
    view.Radius += 0.7F;
    return view;
}

} // namespace

void MallPicture::Build(int width) const {
    const FloorPlan plan = FloorPlan::Load();
    Object& root = Engine::Stage::Current().Root();
    auto& extras = root.AddChild("Extras").Add<Extras>(*this);
    Object& mall = root.AddChild("Mall");
    BuildSiteScenery(mall, plan.Site);
    for (const BayPlan& bay : plan.Site.Yard.Bays) {
        AddChildAt(mall, "Car", bay.Parked).Add<MeshView>({.Model = bay.Model});
    }
    for (const RoomPlan& room : plan.Rooms) {
        Object& object = mall.AddChild(room.Name);
        // Empty rooms have no building site to show, so IsClosed leaves them as they are.
        Dress(BuildRoomScenery(object, plan, room), Look, IsClosed && room.Kind != RoomKind::Empty);
        // Every room is built, so that the neighbours of a chosen one are seen too; only the marks
        // and the printed line are limited to it.
        if (RoomId == 0 || RoomId == room.Id) {
            extras.AddRoom(room);
            fmt::print("{:>2} {:<14} {:>6} triangles\n", room.Id, room.Name, TrianglesOfModels(object));
        }
    }
    // Covers the whole mall object, cars and unlisted rooms included, so it can exceed the sum of
    // the lines above.
    fmt::print("{} triangles in all, without floors, walls and building sites\n", TrianglesOfModels(mall));
    for (const Engine::Footprint& obstacle : Obstacles(plan)) {
        extras.Mark(obstacle, "Red", 0.04F);
    }

    const View view = ViewOf(*this, plan);
    Engine::Screen::Current().Resize({width, static_cast<int>(static_cast<float>(width) * HeightToWidth)});
    AddChildAt(root, "Camera", {Engine::Camera::PositionToSee(view.Target, CameraHeight)})
        .Add<Engine::Camera>({.Size = view.Radius * HeightToWidth});
}

} // namespace Preview
