#pragma once

#include "Zelt/UI/Windows/Window.h"

namespace Engine {
class Image;
}

namespace Preloading {

namespace UI {

/// The start screen. It hands over to the game scene behind its backdrop, and goes once that has started up.
class PreloadWindow final : public Zelt::UI::Windows::Window {
public:
    struct Setup {
        /// Is faded to opaque before the scenes change.
        Engine::Image& Background;
        /// The screen's root, which is destroyed at the end.
        Engine::Object& Parent;
    };

    explicit PreloadWindow(Setup setup) : Window({}), _setup(setup) {}

    void Load();

private:
    Engine::Task<void> LoadGameScene();
    void OnSceneInitialized();

    Setup _setup;
};

} // namespace UI

/// Sets the frame pacing, and has the start screen go on as soon as the game's state has been loaded.
class Preload final : public Engine::Component {
public:
    struct Setup {
        UI::PreloadWindow& PreloadWindow;
    };

    explicit Preload(Setup setup) : _preloadWindow(setup.PreloadWindow) {}

private:
    void OnCreate() override;

    UI::PreloadWindow& _preloadWindow;
    Engine::Subscription _waiting;
};

} // namespace Preloading
