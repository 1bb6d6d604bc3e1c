/*
 * Replaces single coordinates of a position and draws random numbers from the engine's shared
 * generator. The transform setters read the whole vector, change one component of a copy through
 * With and write the vector back.
 */
#include "Zelt/Common/Extensions/Extension.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"

namespace Zelt::Common::Extensions {

namespace {

// Unscoped, so that an axis converts to the index 0, 1 or 2 that With needs.
enum Axis { X, Y, Z };

Engine::Vector3 With(Engine::Vector3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void SetX(Engine::Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), X, value));
}

void SetY(Engine::Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), Y, value));
}

void SetZ(Engine::Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), Z, value));
}

void SetLocalX(Engine::Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), X, value));
}

void SetLocalY(Engine::Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), Y, value));
}

void SetLocalZ(Engine::Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), Z, value));
}

Engine::Vector3 SetY(Engine::Vector3 vector, float posY) {
    return With(vector, Y, posY);
}

float GetRandom(Engine::Vector2 range) {
    return Engine::Random::Shared().Range(range.x, range.y);
}

int GetRandom(Engine::Vector2Int range) {
    // The whole-number Range leaves out its upper bound, so one is added: a range of 1 to 3 calls
    // Range(1, 4) and can give 3.
    return Engine::Random::Shared().Range(range.x, range.y + 1);
}

} // namespace Zelt::Common::Extensions
