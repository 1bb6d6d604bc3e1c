/*
 * Keeps a shared list of the enabled colliders and tests rays against their boxes. OnEnable and
 * OnDisable maintain the list; CastRay asks each collider in it for a distance and sorts the hits.
 */
#include "Engine/World/Collider.h"

#include "Engine/Core/Statics.h"
#include "Engine/Scene/Object.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Collider*>& Enabled() {
    return Static<std::vector<Collider*>>();
}

} // namespace

const std::vector<Collider*>& Collider::All() {
    return Enabled();
}

std::vector<RayHit> Collider::CastRay(Vector3 origin, Vector3 direction) {
    std::vector<RayHit> hits;
    for (Collider* collider : All()) {
        if (const auto distance = collider->DistanceAlong(origin, direction)) {
            hits.push_back({collider, *distance});
        }
    }
    // Stable, so colliders at equal distances stay in the order they were enabled.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

void Collider::OnEnable() {
    Enabled().push_back(this);
}

void Collider::OnDisable() {
    std::erase(Enabled(), this);
}

std::optional<float> Collider::DistanceAlong(Vector3 origin, Vector3 direction) const {
    // A point far along the ray gives its direction in the box's space without much rounding.
    constexpr float reach = 100;
    const Vector3 start = Owner().ToLocal(origin);
    // Measured per unit of world length, so the distances below are world distances even if the
    // object is scaled.
    const Vector3 step = (Owner().ToLocal(origin + direction * reach) - start) / reach;
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    // Narrows the stretch of the ray that lies between both faces on each axis. With faces at -1
    // and 1, a start of -3 and a step of 1, that axis allows 2 to 4.
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] != 0) {
            const float toMin = (_box.Min[axis] - start[axis]) / step[axis];
            const float toMax = (_box.Max[axis] - start[axis]) / step[axis];
            enters = std::max(enters, std::min(toMin, toMax));
            leaves = std::min(leaves, std::max(toMin, toMax));
        } else if (start[axis] <= _box.Min[axis] || start[axis] >= _box.Max[axis]) {
            return std::nullopt;
        }
    }
    // A start inside the box gives 0. A box behind the start has a negative `leaves`, so it is no
    // hit.
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

} // namespace Engine
