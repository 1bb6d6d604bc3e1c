#pragma once

#include "Engine/Drawing/Model.h"

#include <functional>
#include <span>

namespace Engine {

/// Gives each convex face of a primitive, anticlockwise as seen from outside, in the shape's own space: lying along
/// its axis, and standing on the origin or centred on it.
void ForEachFace(const Shape& shape, const std::function<void(std::span<const Vector3> corners)>& visit);

/// Gives each copy of an entry: where it lies in the enclosing space, and how far its colours have cycled.
void ForEachCopy(const Shape& shape, const std::function<void(const Matrix& placement, std::size_t cycle)>& visit);

} // namespace Engine
