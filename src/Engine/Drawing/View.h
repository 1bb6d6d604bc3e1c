#pragma once

#include "Engine/Core/Math.h"

#include <limits>

namespace Engine {

/// An upright box, which starts out empty.
struct Box3 {
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Size() const { return Max - Min; }
    Vector3 Center() const { return (Min + Max) * 0.5F; }
    void Include(Vector3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    /// The box around this one after a transformation.
    Box3 Through(const Matrix& matrix) const;
};

/// What the camera sees. It always looks the same way, so a point's place in the picture plane never changes; only
/// the piece of that plane that is on the screen does.
struct View {
    static constexpr float YawDegrees = 35;
    static constexpr float PitchDegrees = 40;

    /// From the world to the picture plane, in metres: X to the right, Y upwards and Z towards the viewer.
    static const Matrix& Turn();
    /// The way the camera looks.
    static Vector3 Direction();

    /// The point of the picture plane in the middle of the screen.
    Vector2 Center{0};
    float PixelsPerMetre = 1;
    Vector2 ScreenSize{0};

    /// Pixels from the bottom left.
    Vector2 ToScreen(Vector3 point) const;
    /// Whether any of a ball may be on the screen.
    bool Sees(Vector3 center, float radius) const;
};

/// The turn that looks at the world from a compass direction and a height, both in degrees.
Matrix TurnToLookFrom(float yawDegrees, float pitchDegrees);

} // namespace Engine
