#include "Game/UI/FPSCounter.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Game/Core/GameInfo.h"

#include <algorithm>

namespace Game::UI {

namespace {

constexpr int DefaultFps = 60;

} // namespace

void FPSCounter::Init() {
    // Only a rate that the slider offers: another one may come from a damaged save, and not even pace the frames.
    const int saved = Core::GameInfo::Instance().SystemInfo().FPS;
    const int fps = std::ranges::count(FpsCollection, saved) > 0 ? saved : DefaultFps;
    Apply(fps);
    _setup.Slider.SetValue(static_cast<float>(std::ranges::find(FpsCollection, fps) - FpsCollection.begin()));
    ListenForLife(_setup.Slider.ValueChanged,
                  [this](float index) { Apply(FpsCollection.at(static_cast<std::size_t>(index))); });
}

void FPSCounter::Apply(int fps) const {
    Core::GameInfo::Instance().SystemInfo().FPS = fps;
    Engine::FramePacing::Current().TargetFrameRate = fps;
    _setup.FpsDisplay.SetText(std::to_string(fps));
}

} // namespace Game::UI
