#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// A smooth way from the first point to the last. The points between are corners, which it rounds off.
class Spline {
public:
    /// Takes at least two points.
    explicit Spline(const std::vector<Vector3>& points);

    float Length() const { return _distances.back(); }
    /// The distance counts from the start, and is kept within the way.
    Vector3 PositionAt(float distance) const;
    Vector3 DirectionAt(float distance) const;

private:
    void Append(Vector3 point);

    std::vector<Vector3> _points;
    std::vector<float> _distances;
};

/// Carries its object along a spline at an even speed, facing the way the spline runs.
class SplineFollower final : public Component {
public:
    /// Backwards, it reverses from the end to the start. The spline must outlive the move.
    void Follow(const Spline& path, bool isBackwards, float speed);
    /// Stops where it is, without raising Ended.
    void Stop() { _moving.Silence(); }

    Event<> Started;
    Event<> Ended;

private:
    void Place(const Spline& path, float distance);

    Subscription _moving;
};

} // namespace Engine
