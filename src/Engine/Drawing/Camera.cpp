/*
 * Converts between screen pixels and world positions for an orthographic view, and keeps the main
 * camera in one shared pointer.
 */
#include "Engine/Drawing/Camera.h"

#include "Engine/Core/Statics.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Object.h"

namespace Engine {

Camera* Camera::Main() {
    return Static<Camera*>();
}

View Camera::View() const {
    const Vector2 screen = Screen::Current().Size();
    return {.Center = View::Turn() * Vector4(Owner().Position(), 1),
            .PixelsPerMetre = screen.y / (2 * _setup.Size),
            .ScreenSize = screen};
}

Vector3 Camera::ScreenToWorld(Vector2 pixel) const {
    const Engine::View view = View();
    const Vector2 offset = (pixel - view.ScreenSize * 0.5F) / view.PixelsPerMetre;
    // A vector on the left multiplies by the transpose, which undoes Turn provided that it is a
    // pure rotation.
    return Owner().Position() + Vector3(Vector4(offset, 0, 0) * View::Turn());
}

Vector3 Camera::ScreenToGround(Vector2 pixel, float height) const {
    return PositionToSee(ScreenToWorld(pixel), height);
}

Vector3 Camera::PositionToSee(Vector3 point, float height) {
    const Vector3 direction = View::Direction();
    // From height 5 to 0 with a direction.y of -0.5, the factor is 10. The direction must not be
    // level.
    const Vector3 position = point + direction * ((height - point.y) / direction.y);
    return {position.x, height, position.z};
}

void Camera::OnEnable() {
    Static<Camera*>() = this;
}

void Camera::OnDisable() {
    // A camera enabled since then keeps its place; otherwise there is none, even if an earlier one
    // is still enabled.
    if (Main() == this) {
        Static<Camera*>() = nullptr;
    }
}

} // namespace Engine
