#pragma once

#include "Scenes/World/FloorPlan.h"

namespace Engine {
class Object;
}
namespace Game::CameraControl {
class CameraMovement;
class CameraTargetPoint;
} // namespace Game::CameraControl
namespace Scenes {
class StartUpSteps;
}
namespace Zelt::Common::Selectable {
class SelectableBehaviour;
}

namespace Scenes::World {

/// Of the currency displays, in design units. With a window of this height a view lies in the middle of the screen.
inline constexpr float DisplaysHeight = 170;

/// The camera, with the player's dragging, zooming and tapping, on a child named "Camera".
Game::CameraControl::CameraMovement& BuildCamera(Engine::Object& root, const CameraPlan& plan, StartUpSteps& steps);

/// A point from which the view is seen in the part of the screen, whatever its shape, that a sheet of that height in
/// design units leaves free.
Game::CameraControl::CameraTargetPoint& AddCameraPoint(Engine::Object& parent, const View& view, float windowHeight);

/// A point between the start and the middle of the site, as far away as the player can zoom.
Game::CameraControl::CameraTargetPoint& AddFarPoint(Engine::Object& parent, const CameraPlan& plan);

/// A child named "Ground" that takes the taps on an area, unless something that stands on it does.
Zelt::Common::Selectable::SelectableBehaviour& AddGroundTarget(Engine::Object& parent, const Area& area);

} // namespace Scenes::World
