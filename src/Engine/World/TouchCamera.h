#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <vector>

namespace Engine {

class Camera;

/// Lets the player move the camera while it is enabled: the ground follows a dragging finger and glides on when it
/// is let go, and a pinch or the wheel zooms about the spot that is pointed at.
class TouchCamera final : public Component {
public:
    struct Setup {
        Engine::Camera& Camera;
        /// The ground, as X and Z, that the middle of the screen stays within.
        Box2 Bounds;
        /// Whether a touch at that pixel belongs to something else, such as a button.
        std::function<bool(Vector2)> IsTaken;
    };

    explicit TouchCamera(Setup setup) : _setup(std::move(setup)) {}

    /// The smallest and the largest size of the camera.
    void SetZoomRange(float min, float max);

private:
    void OnEnable() override;
    void Update(float seconds);
    void FollowTouches(float seconds);
    void Glide(float seconds);
    /// Multiplies the camera's size, and brings the ground that was at one pixel to another.
    void Carry(Vector2 from, Vector2 to, float sizeFactor);
    void Shift(Vector3 offset);

    Setup _setup;
    float _minZoom = 1;
    float _maxZoom = 100;
    /// The touches that began on the world.
    std::vector<int> _held;
    /// In pixels a second.
    Vector2 _glide{0};
    /// Wheel notches that are still to be zoomed, so that the wheel is as smooth as a pinch.
    float _wheelSteps = 0;
    Vector2 _wheelPosition{0};
};

} // namespace Engine
