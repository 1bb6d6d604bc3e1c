#pragma once

#include "Engine/Drawing/View.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

class Collider;

struct RayHit {
    Collider* Target;
    float Distance;
};

/// A box, in its object's space, that rays can hit while it is enabled.
class Collider final : public Component {
public:
    explicit Collider(Box3 box) : _box(box) {}

    /// All that are enabled, in the order they became so.
    static const std::vector<Collider*>& All();
    /// Every collider on the ray, the nearest first. The direction has length 1.
    static std::vector<RayHit> CastRay(Vector3 origin, Vector3 direction);

    const Box3& Box() const { return _box; }

private:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<float> DistanceAlong(Vector3 origin, Vector3 direction) const;

    Box3 _box;
};

} // namespace Engine
