/*
 * Builds turns about the vertical axis.
 */
#include "Engine/Core/Math.h"

#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Engine {

Quaternion Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3{0, 1, 0});
}

Quaternion Facing(Vector3 direction) {
    // With x first, +Z gives 0 degrees and +X gives 90; height is ignored.
    return Yaw(glm::degrees(std::atan2(direction.x, direction.z)));
}

} // namespace Engine
