/*
 * Maps the world to the fixed picture plane by one shared rotation, and from there to pixels by
 * the view's centre and zoom.
 */
#include "Engine/Drawing/View.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

Box3 Box3::Through(const Matrix& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    const Vector3 center = matrix * Vector4(Center(), 1);
    const Vector3 half = Size() * 0.5F;
    // Absolute values add up the furthest reach of any corner: a cube of size 2 turned 45 degrees
    // about Y reaches 1.41 in X.
    const Vector3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

const Matrix& View::Turn() {
    static const Matrix turn = TurnToLookFrom(YawDegrees, PitchDegrees);
    return turn;
}

Vector3 View::Direction() {
    // A vector on the left multiplies by the transpose, which undoes a rotation.
    return Vector4(0, 0, -1, 0) * Turn();
}

Vector2 View::ToScreen(Vector3 point) const {
    return (Vector2(Turn() * Vector4(point, 1)) - Center) * PixelsPerMetre + ScreenSize * 0.5F;
}

bool View::Sees(Vector3 center, float radius) const {
    const Vector2 margin(radius * PixelsPerMetre);
    return Box2{-margin, ScreenSize + margin}.Contains(ToScreen(center));
}

Matrix TurnToLookFrom(float yawDegrees, float pitchDegrees) {
    const Matrix pitched = glm::rotate(Matrix(1), glm::radians(pitchDegrees), {1, 0, 0});
    return glm::rotate(pitched, glm::radians(-yawDegrees), {0, 1, 0});
}

} // namespace Engine
