/*
 * Turns corner points into a dense polyline with a running distance for each point, and moves an
 * object along it. Everything the follower does goes through distances, which the spline turns
 * into positions and directions.
 */
#include "Engine/World/Spline.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Object.h"

#include <algorithm>

namespace Engine {

namespace {

/// How far before a corner its bend may begin.
constexpr float LongestBend = 3;
constexpr int StepsPerBend = 12;

// At most half of the stretch, so the bends of two neighbouring corners meet but never overlap. A
// stretch of 10 gives 3, a stretch of 4 gives 2.
Vector3 BendEnd(Vector3 corner, Vector3 towards) {
    const float length = glm::distance(corner, towards);
    return glm::mix(corner, towards, length > 2 * LongestBend ? LongestBend / length : 0.5F);
}

} // namespace

Spline::Spline(const std::vector<Vector3>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0 || i + 1 == points.size()) {
            Append(points[i]);
            continue;
        }
        const Vector3 in = BendEnd(points[i], points[i - 1]);
        const Vector3 out = BendEnd(points[i], points[i + 1]);
        for (int step = 0; step <= StepsPerBend; ++step) {
            const float share = static_cast<float>(step) / StepsPerBend;
            // A quadratic Bezier curve with the corner as its control point: it leaves `in` and
            // reaches `out` along the straight stretches, so there is no kink.
            Append(glm::mix(glm::mix(in, points[i], share), glm::mix(points[i], out, share), share));
        }
    }
    if (_points.size() < 2) {
        throw Error("A path needs at least two different points");
    }
}

Vector3 Spline::PositionAt(float distance) const {
    distance = std::clamp(distance, 0.0F, Length());
    // The search skips the first entry so that `next - 1` exists even at distance 0. With
    // distances 0, 4 and 10, asking for 7 finds the last entry and a share of 0.5.
    const auto next = std::lower_bound(_distances.begin() + 1, _distances.end(), distance) - _distances.begin();
    const float share = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return glm::mix(_points[next - 1], _points[next], share);
}

Vector3 Spline::DirectionAt(float distance) const {
    // Across a short stretch, as between two axles, so that it turns evenly from one step to the next.
    constexpr float half = 0.5F;
    // Without this, both samples of a distance far past an end would be clamped to the same point,
    // leaving no direction to normalize.
    distance = std::clamp(distance, 0.0F, Length());
    return glm::normalize(PositionAt(distance + half) - PositionAt(distance - half));
}

void Spline::Append(Vector3 point) {
    if (_points.empty()) {
        // Points closer than a thousandth to the last are dropped, since PositionAt divides by the
        // distance between neighbours.
        _distances.push_back(0);
    } else if (const float step = glm::distance(_points.back(), point); step > 1e-3F) {
        _distances.push_back(Length() + step);
    } else {
        return;
    }
    _points.push_back(point);
}

void SplineFollower::Follow(const Spline& path, bool isBackwards, float speed) {
    Stop();
    _moving = FrameSteps::Current().Animation.Subscribe([=, this, &path, gone = 0.0F](float seconds) mutable {
        gone += speed * seconds;
        Place(path, isBackwards ? path.Length() - gone : gone);
        if (gone >= path.Length()) {
            // Stopped before Ended is raised, so a listener may call Follow again without its new
            // move being silenced here.
            Stop();
            Ended.Raise();
        }
    });
    // Puts the object at its starting end at once, before the first step and before Started is
    // heard.
    Place(path, isBackwards ? path.Length() : 0);
    Started.Raise();
}

void SplineFollower::Place(const Spline& path, float distance) {
    Owner().SetPosition(path.PositionAt(distance));
    Owner().SetRotation(Facing(path.DirectionAt(distance)));
}

} // namespace Engine
