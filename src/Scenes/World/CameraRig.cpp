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
#include "Zelt/Tools/ScreenFitting.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace Scenes::World {

namespace {

using namespace Game::CameraControl;
using Engine::Box2;
using Engine::Camera;
using Engine::Object;
using Engine::Vector2;
using Engine::Vector3;
using Zelt::Tools::SafeAreaResolution;

constexpr float CameraHeight = 100;
/// Seen from above and to the side, a round patch of ground with furniture on it is about this flat.
constexpr float Flatness = 0.75F;
/// What stands on a patch of ground is centred about this far above it.
constexpr Vector3 EyeLevel{0, 0.9F, 0};
/// Low enough not to hide the markers and machines that stand on it.
constexpr float GroundTargetHeight = 0.3F;

/// Keeps a camera point where it frames its view, as the screen changes and the banner comes and goes.
class Framing final : public Engine::Component {
public:
    Framing(CameraTargetPoint& point, const View& view, float windowHeight)
        : _point(point), _view(view), _windowHeight(windowHeight) {}

private:
    void OnCreate() override {
        ListenForLife(Engine::Screen::Current().Changed, [this] { Fit(); });
        ListenForLife(SafeAreaResolution::OffsetChanged(), [this] { Fit(); });
        Fit();
    }

    /// In design units, for a patch of ground of the view's radius.
    float UnitsPerMetre(const Box2& free) const {
        const Vector2 size = free.Max - free.Min;
        return std::min(size.x, size.y / Flatness) / (2 * _view.Radius);
    }

    /// Above the window, or beside it where a wide screen has more room there.
    Box2 FreePart(Vector2 screen) const {
        const float banner = SafeAreaResolution::Offset();
        const Box2 above{{0, banner + _windowHeight}, {screen.x, screen.y - DisplaysHeight}};
        const Box2 beside{{0, banner}, {(screen.x - Engine::Canvas::DesignSize.x) / 2, screen.y}};
        return UnitsPerMetre(beside) > UnitsPerMetre(above) ? beside : above;
    }

    void Fit() {
        const Vector2 screen = Engine::Screen::Current().Size() / Engine::Canvas::Scale();
        const Box2 free = FreePart(screen);
        const int size = static_cast<int>(std::ceil(screen.y / 2 / UnitsPerMetre(free)));

        const Vector2 offCentre = (free.Min + free.Max - screen) * static_cast<float>(size) / screen.y;
        const Vector3 shift = glm::transpose(Engine::View::Turn()) * Engine::Vector4(offCentre, 0, 0);
        _point.Place(Camera::PositionToSee(_view.Target + EyeLevel - shift, CameraHeight), size);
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

CameraTargetPoint& AddFarPoint(Object& parent, const CameraPlan& plan) {
    Object& object = parent.AddChild("FarPoint");
    object.SetPosition(Camera::PositionToSee((plan.Start.Position + plan.Bounds.Middle()) / 2.0F, CameraHeight));
    auto& point = object.Add<CameraTargetPoint>();
    point.Size = static_cast<int>(plan.MaximumSize);
    return point;
}

Zelt::Common::Selectable::SelectableBehaviour& AddGroundTarget(Object& parent, const Area& area) {
    Object& object = AddChildAt(parent, "Ground", {area.Middle()});
    const Vector2 half = area.Size() / 2.0F;
    object.Add<Engine::Collider>(Engine::Box3{{-half.x, 0, -half.y}, {half.x, GroundTargetHeight, half.y}});
    return object.Add<Zelt::Common::Selectable::SelectableBehaviour>();
}

} // namespace Scenes::World
