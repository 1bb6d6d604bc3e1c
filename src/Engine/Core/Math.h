#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

/// The world is right-handed and measured in metres. Y is up, and an unturned thing faces +Z.
using Vector3 = glm::vec3;
/// On the screen and in the interface, X grows to the right and Y upwards.
using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// A turn about the vertical: 90 degrees takes +Z to +X.
Quaternion Yaw(float degrees);

/// The turn about the vertical that faces the direction.
Quaternion Facing(Vector3 direction);

/// An upright rectangle.
struct Box2 {
    Vector2 Min{0};
    Vector2 Max{0};

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5F; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool operator==(const Box2&) const = default;
};

} // namespace Engine
