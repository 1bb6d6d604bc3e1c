#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class WorldSprite;
} // namespace Engine

namespace Zelt::Animations {

namespace Common {

class IStartAnimation {
public:
    virtual ~IStartAnimation() = default;
    virtual void StartAnimation() = 0;
};

class IStopAnimation {
public:
    virtual ~IStopAnimation() = default;
    virtual void StopAnimation() = 0;
};

class IAnimation : public IStartAnimation, public IStopAnimation {};

/// Starts and stops its members, in order.
class GroupAnimation final : public Engine::Component, public IAnimation {
public:
    struct Setup {
        std::vector<IAnimation*> Collection;
    };

    explicit GroupAnimation(Setup setup) : _collection(std::move(setup.Collection)) {}

    void StartAnimation() override;
    void StopAnimation() override;

private:
    std::vector<IAnimation*> _collection;
};

} // namespace Common

/// Pulses its object between two scales until it is stopped. One round takes four times the time.
class AdvancedScaleAnimation : public Engine::Component, public Common::IAnimation {
public:
    struct Setup {
        float Time = 0.25F;
        Engine::Vector3 UpperBound{1.025F};
        Engine::Vector3 LowerBound{0.975F};
    };

    explicit AdvancedScaleAnimation(Setup setup) : _setup(setup) {}

    void StartAnimation() final;
    void StopAnimation() final;

private:
    void OnDestroy() final { StopAnimation(); }

    Setup _setup;
};

/// The same pulse, alike on all axes.
class ScaleAnimation final : public AdvancedScaleAnimation {
public:
    struct Setup {
        float Time = 0.25F;
        /// The upper bound, then the lower.
        Engine::Vector2 TargetScale{1.025F, 0.975F};
    };

    explicit ScaleAnimation(Setup setup)
        : AdvancedScaleAnimation(
              {setup.Time, Engine::Vector3(setup.TargetScale.x), Engine::Vector3(setup.TargetScale.y)}) {}
};

/// Fades a sprite in and out, and switches its own object with it. Either call cancels the running fade.
class FadeAnimation final : public Engine::Component, public Common::IAnimation {
public:
    struct Setup {
        Engine::WorldSprite& Renderer;
        float FadeTime = 0.25F;
        bool IsAlwaysActive = false;
    };

    explicit FadeAnimation(Setup setup) : _setup(setup) {}

    void StartAnimation() override;
    void StopAnimation() override;

private:
    Engine::Tween FadeTo(float alpha) const;
    void Switch(bool isActive) const;

    Setup _setup;
    Engine::JobHandle _fade;
};

/// Fades a group in and out for as long as it is enabled.
class FlashAnimation final : public Engine::Component {
public:
    struct Setup {
        Engine::CanvasGroup& CanvasGroup;
        float FadeTime = 0;
    };

    explicit FlashAnimation(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
};

/// Lets its object sink by one metre and rise again for as long as it is enabled.
class SoarAnimation final : public Engine::Component {
public:
    struct Setup {
        float MovementTime = 1;
    };

    explicit SoarAnimation(Setup setup) : _movementTime(setup.MovementTime) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float _movementTime;
    float _startY = 0;
    Engine::JobHandle _loop;
};

/// Scales a target, at its creation and at every start.
class ZoomAnimation final : public Engine::Component, public Common::IAnimation {
public:
    struct Setup {
        Engine::Object& Target;
        Engine::Vector3 TargetZoom{1};
        float Time = 0;
    };

    explicit ZoomAnimation(Setup setup) : _setup(setup) {}

    void StartAnimation() override;
    void StopAnimation() override {}

private:
    void OnCreate() override { StartAnimation(); }
    void OnDisable() override;

    Setup _setup;
};

/// Starts with one animation and stops with another.
class StartStopAnimation final : public Engine::Component, public Common::IAnimation {
public:
    struct Setup {
        Common::IStartAnimation& StartAnimation;
        Common::IStopAnimation& StopAnimation;
    };

    explicit StartStopAnimation(Setup setup) : _setup(setup) {}

    void StartAnimation() override { _setup.StartAnimation.StartAnimation(); }
    void StopAnimation() override { _setup.StopAnimation.StopAnimation(); }

private:
    Setup _setup;
};

} // namespace Zelt::Animations
