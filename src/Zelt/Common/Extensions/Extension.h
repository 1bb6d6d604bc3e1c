#pragma once

#include "Engine/Core/Math.h"

namespace Engine {
class Transform;
}

namespace Zelt::Common::Extensions {

// These replace one coordinate of the world position, or of the local one.
void SetX(Engine::Transform& transform, float value);
void SetY(Engine::Transform& transform, float value);
void SetZ(Engine::Transform& transform, float value);
void SetLocalX(Engine::Transform& transform, float value);
void SetLocalY(Engine::Transform& transform, float value);
void SetLocalZ(Engine::Transform& transform, float value);

[[nodiscard]] Engine::Vector3 SetY(Engine::Vector3 vector, float posY);

/// From x to y, both included.
float GetRandom(Engine::Vector2 range);
int GetRandom(Engine::Vector2Int range);

} // namespace Zelt::Common::Extensions
