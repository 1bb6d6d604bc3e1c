#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Zelt::UI::Windows::Animations {

namespace Common {

/// Shows and hides the object it is on. A call cancels the one before it, whose callback then never comes.
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void Open(std::function<void()> callback) = 0;
    virtual void Close(std::function<void()> callback) = 0;
};

} // namespace Common

class InstantWindowAnimation final : public Engine::Component, public Common::IWindowAnimation {
public:
    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
};

/// Fades a window, and holds touches off meanwhile.
class WindowFade : public Engine::Component {
public:
    struct Setup {
        Engine::CanvasGroup& CanvasGroup;
        /// Catches input while it is active.
        Engine::Object& BlockPanel;
    };

    explicit WindowFade(Setup setup) : _setup(setup) {}

protected:
    Engine::Tween FadeTo(float alpha, float seconds) const;
    void SetAlpha(float alpha) const;
    /// Runs the two together, in place of whatever was running. The end of the first one counts.
    void Run(Engine::Tween leading, Engine::Tween alongside, std::function<void()> callback);
    /// Activates the object, wholly transparent.
    void Appear();
    /// A callback that deactivates the object first.
    std::function<void()> VanishThen(std::function<void()> callback) const;

private:
    Setup _setup;
    Engine::JobHandle _running;
};

class EmergenceWindowAnimation final : public WindowFade, public Common::IWindowAnimation {
public:
    using WindowFade::WindowFade;

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
};

/// The panel pops up from half its size.
class CenteredWindowAnimation final : public WindowFade, public Common::IWindowAnimation {
public:
    struct Setup {
        Engine::Object& MainPanel;
        Engine::CanvasGroup& CanvasGroup;
        Engine::Object& BlockPanel;
    };

    explicit CenteredWindowAnimation(Setup setup)
        : WindowFade({setup.CanvasGroup, setup.BlockPanel}), _mainPanel(setup.MainPanel) {}

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;

private:
    Engine::Object& _mainPanel;
};

/// The panel slides up by its own height, and stays level with the edge when that height changes.
class RetractableWindowAnimation final : public WindowFade, public Common::IWindowAnimation {
public:
    struct Setup {
        /// Hangs by its top from the edge that it comes out of.
        Engine::RectTransform& MainPanel;
        Engine::CanvasGroup& CanvasGroup;
        Engine::Object& BlockPanel;
        float AnimationTime = 0.2F;
    };

    explicit RetractableWindowAnimation(Setup setup)
        : WindowFade({setup.CanvasGroup, setup.BlockPanel}),
          _mainPanel(setup.MainPanel),
          _animationTime(setup.AnimationTime) {}

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;

private:
    void OnCreate() override;
    Engine::Tween SlideTo(float share);
    float Share() const { return _share; }
    void SetShare(float share);

    Engine::RectTransform& _mainPanel;
    float _animationTime;
    /// How much of the panel is out.
    float _share = 0;
};

/// Fades a window that stays open.
class HidingAnimation final : public WindowFade {
public:
    using WindowFade::WindowFade;

    void Hide() { FadeFrom(1); }
    void Show() { FadeFrom(0); }

private:
    void FadeFrom(float alpha);
};

} // namespace Zelt::UI::Windows::Animations
