#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Zelt/Initialization/Initiation.h"

namespace Engine {
class Camera;
class TouchCamera;
} // namespace Engine

namespace Game::CameraControl {

/// Where the camera stands to show something: on this object, but at its own height.
class CameraTargetPoint final : public Engine::Component {
public:
    Engine::Vector3 Position() const;
    /// Moves the point, as the screen changes what it takes to show the thing, and tells whoever follows it.
    void Place(Engine::Vector3 position, int size);

    /// The camera's size there.
    int Size = 1;
    Engine::Event<> Moved;
};

/// Flies the camera to a point and back. From remembering until it is back, the player cannot move it.
class CameraMovement final : public Engine::Component {
public:
    static constexpr float MoveToTargetTime = 0.5F;

    struct Setup {
        Engine::Camera& Camera;
        Engine::TouchCamera& TouchCamera;
    };
    explicit CameraMovement(Setup setup) : _camera(setup.Camera), _touchCamera(setup.TouchCamera) {}

    /// On the way back, the place to return to stays the one that the camera was heading for.
    void RememberCurrentPosition();
    /// Takes over from a flight that is under way. Until the camera goes back, it flies there again whenever the point
    /// moves.
    void MoveToTarget(const CameraTargetPoint& targetPoint, bool rememberPosition);
    void ReturnToRememberedPosition();

private:
    void OnCreate() override;
    Engine::Tween FlightTo(Engine::Vector3 position, float size);

    Engine::Camera& _camera;
    Engine::TouchCamera& _touchCamera;
    float _cameraPositionY = 0;
    Engine::Vector3 _rememberCameraPosition{0};
    float _rememberCameraSize = 1;
    Engine::JobHandle _flyingOut;
    Engine::JobHandle _flyingBack;
    Engine::Subscription _followingTarget;
};

class CameraStartPosition final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        Engine::Camera& Camera;
        Engine::TouchCamera& TouchCamera;
        Engine::Vector3 Position{-85, 100, -65};
        /// The size at the start, the smallest and the largest.
        Engine::Vector3 CameraSize{50, 30, 65};
    };
    explicit CameraStartPosition(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    Setup _setup;
};

} // namespace Game::CameraControl
