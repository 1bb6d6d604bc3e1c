/*
 * Leads from the start screen into the game scene. Once the game's state is loaded, a coroutine
 * loads the scene in the background, holds it back while the backdrop fades to opaque, and then
 * lets it activate. The scene's signal that it is initialized closes the window, which in turn
 * destroys the screen's root.
 */
#include "Preloading/Preload.h"

#include "Engine/Interface/Graphics.h"
#include "Engine/Timing/Routine.h"
#include "Engine/Timing/Tween.h"
#include "Game/Core/GameInfo.h"
#include "Zelt/Initialization/Initializer.h"

namespace Preloading {

namespace {

constexpr int GameSceneIndex = 1;

} // namespace

void UI::PreloadWindow::Load() {
    Start(LoadGameScene());
}

Engine::Routine UI::PreloadWindow::LoadGameScene() {
    co_await Engine::Seconds(1);
    const auto load = Engine::Stage::Current().LoadInBackground(GameSceneIndex);
    load->IsActivationAllowed = false;
    while (load->Progress < Engine::SceneLoad::HeldProgress) {
        co_await Engine::NextFrame();
    }
    co_await Engine::Seconds(0.25);
    // Registered before the fade begins, since the fade's end allows the activation that leads to
    // this signal.
    ListenOnce(Zelt::Initialization::Initializer::Initialized(), [this] { OnSceneInitialized(); });
    Play(Engine::Tween::To(_setup.Background, &Engine::Image::Alpha, &Engine::Image::SetAlpha, 1, 0.5F)
             .OnComplete([load] { load->IsActivationAllowed = true; }));
}

void UI::PreloadWindow::OnSceneInitialized() {
    ListenOnce(Closed, [this] { _setup.Parent.Destroy(); });
    Close();
}

void Preload::OnCreate() {
    Engine::FramePacing::Current() = {.TargetFrameRate = 60, .IsVerticalSyncOn = false};
    _waiting = Game::Core::GameInfo::Instance().WhenLoaded([this] { _preloadWindow.Load(); });
}

} // namespace Preloading
