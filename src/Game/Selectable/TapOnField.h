#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Timing/Clock.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Game::Selectable {

/// Turns a short, still touch of one finger on the world into the selection of the nearest thing under it.
class TapOnField final : public Engine::Component {
public:
    struct Setup {
        const Engine::Camera& Camera;
    };
    explicit TapOnField(Setup setup) : _camera(setup.Camera) {}

    /// The object whose selectable a tap at that pixel would select, were no interface in the way; or null.
    Engine::Object* TargetAt(Engine::Vector2 pixel) const;

private:
    void OnEnable() override;
    void FollowTouch();

    const Engine::Camera& _camera;
    /// Nothing unless a touch is down that may still become a tap.
    std::optional<Engine::Instant> _timeDown;
};

} // namespace Game::Selectable
