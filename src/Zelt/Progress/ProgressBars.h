#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class RectMask;
class Slider;
class WorldSprite;
} // namespace Engine

namespace Zelt::Progress {

/// Shows a share from 0 to 1.
class ProgressBar : public Engine::Component {
public:
    virtual void SetValue(float value) = 0;
    /// At once, and neither clamped nor reversed.
    virtual void ResetValue(float value) = 0;

protected:
    explicit ProgressBar(bool isReverse) : _isReverse(isReverse) {}

    float Directed(float value) const { return _isReverse ? 1 - value : value; }
    /// Takes the place of the tween before it.
    void Animate(Engine::Tween tween);
    void StopAnimating() const { _tween.Stop(); }

private:
    Engine::JobHandle _tween;
    bool _isReverse;
};

class ImageFillProgressBar final : public ProgressBar {
public:
    struct Setup {
        Engine::Image& Fill;
        bool IsAnimation = false;
        bool IsReverse = false;
    };

    explicit ImageFillProgressBar(Setup setup) : ProgressBar(setup.IsReverse), _setup(setup) {}

    void SetValue(float value) override;
    void ResetValue(float value) override;

private:
    Setup _setup;
};

/// A ring or a disc in the world.
class RadialFillProgressBar final : public ProgressBar {
public:
    struct Setup {
        Engine::WorldSprite& Renderer;
    };

    explicit RadialFillProgressBar(Setup setup) : ProgressBar(false), _renderer(setup.Renderer) {}

    void SetValue(float value) override;
    /// Shows the full circle, whatever the value.
    void ResetValue(float value) override;

private:
    Engine::WorldSprite& _renderer;
};

/// Uncovers what is behind a mask, from the left. The mask's width is measured once, at creation.
class RectMaskProgressBar final : public ProgressBar {
public:
    struct Setup {
        Engine::RectMask& RectMask;
        bool IsAnimation = false;
        bool IsReverse = false;
    };

    explicit RectMaskProgressBar(Setup setup) : ProgressBar(setup.IsReverse), _setup(setup) {}

    void SetValue(float value) override;
    void ResetValue(float value) override;

private:
    void OnCreate() override;

    Setup _setup;
    float _width = 0;
};

class SliderProgressBar final : public ProgressBar {
public:
    struct Setup {
        Engine::Slider& Slider;
        bool IsAnimation = false;
        bool IsReverse = false;
        /// A value is kept within it before it is reversed.
        Engine::Vector2 Range{0, 1};
    };

    explicit SliderProgressBar(Setup setup) : ProgressBar(setup.IsReverse), _setup(setup) {}

    void SetValue(float value) override;
    void ResetValue(float value) override;

private:
    Setup _setup;
};

} // namespace Zelt::Progress
