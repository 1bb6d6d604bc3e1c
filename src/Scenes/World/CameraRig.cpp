#include "Scenes/World/CameraRig.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/EventSystem.h"
#include "Engine/Scene/Object.h"
#include "Engine/World/Collider.h"
#include "Engine/World/TouchCamera.h"
#include "Game/CameraControl/CameraControl.h"
#include "Game/Selectable/TapOnField.h"
#include "Scenes/StartUpSteps.h"
#include "Scenes/World/Scenery.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace Scenes::World {

namespace {

using namespace Game::CameraControl;
using Engine::Camera;
using Engine::Object;
using Engine::Vector2;
using Engine::Vector3;

constexpr float CameraHeight = 100;
/// Of the currency displays, in design units.
constexpr float DisplaysHeight = 170;
/// Seen from above and to the side, a round patch of ground with furniture on it is about this flat.
constexpr float Flatness = 0.75F;
/// Low enough not to hide the markers and machines that stand on it.
constexpr float GroundTargetHeight = 0.3F;

/// Keeps a camera point where it frames its view, as the screen changes.
class Framing final : public Engine::Component {
public:
    Framing(CameraTargetPoint& point, const View& view, float windowHeight)
        : _point(point), _view(view), _windowHeight(windowHeight) {}

private:
    void OnCreate() override {
        ListenForLife(Engine::Screen::Current().Changed, [this] { Fit(); });
        Fit();
    }

    void Fit() {
        const Vector2 screen = Engine::Screen::Current().Size() / Engine::Canvas::Scale();
        const float freeHeight = screen.y - _windowHeight - DisplaysHeight;
        const float unitsPerMetre = std::min(screen.x, freeHeight / Flatness) / (2 * _view.Radius);
        _point.Size = static_cast<int>(std::ceil(screen.y / 2 / unitsPerMetre));

        const float metresUp = (_windowHeight - DisplaysHeight) * static_cast<float>(_point.Size) / screen.y;
        const Vector3 up = glm::transpose(Engine::View::Turn())[1];
        Owner().SetPosition(Camera::PositionToSee(_view.Target - up * metresUp, CameraHeight));
    }

    CameraTargetPoint& _point;
    View _view;
    float _windowHeight;
};

} // namespace

CameraMovement& BuildCamera(Object& root, const CameraPlan& plan, StartUpSteps& steps) {
    Object& object = root.AddChild("Camera");
    auto& camera = object.Add<Camera>({});
    auto& touch = object.Add<Engine::TouchCamera>(
        {.Camera = camera, .Bounds = plan.Bounds, .IsTaken = Engine::EventSystem::IsOverInterface});
    object.Add<Game::Selectable::TapOnField>({.Camera = camera});
    steps.Add(Immediate::Camera,
              object.Add<CameraStartPosition>({.Camera = camera,
                                               .TouchCamera = touch,
                                               .Position = Camera::PositionToSee(plan.Start.Position, CameraHeight),
                                               .CameraSize = {plan.Size, plan.MinimumSize, plan.MaximumSize}}));
    return object.Add<CameraMovement>({.Camera = camera, .TouchCamera = touch});
}

CameraTargetPoint& AddCameraPoint(Object& parent, const View& view, float windowHeight) {
    Object& object = parent.AddChild("CameraPoint");
    auto& point = object.Add<CameraTargetPoint>();
    object.Add<Framing>(point, view, windowHeight);
    return point;
}

Zelt::Common::Selectable::SelectableBehaviour& AddGroundTarget(Object& parent, const Area& area) {
    Object& object = AddChildAt(parent, "Ground", {area.Middle()});
    const Vector2 half = area.Size() / 2.0F;
    object.Add<Engine::Collider>(Engine::Box3{{-half.x, 0, -half.y}, {half.x, GroundTargetHeight, half.y}});
    return object.Add<Zelt::Common::Selectable::SelectableBehaviour>();
}

} // namespace Scenes::World
