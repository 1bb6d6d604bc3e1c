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
    /// Without area; also when its corners are not numbers.
    bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    /// Whether the two share some area. Boxes that only touch do not.
    bool Overlaps(const Box2& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    /// Whether the two share some area or an edge, as a flat outline does with what it lies on.
    bool Touches(const Box2& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y;
    }
    /// The least box that holds both, whether or not either is empty.
    Box2 Union(const Box2& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool operator==(const Box2&) const = default;
};

} // namespace Engine
