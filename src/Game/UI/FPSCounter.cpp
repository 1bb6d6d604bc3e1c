#include "Game/UI/FPSCounter.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Game/Core/GameInfo.h"

#include <algorithm>

namespace Game::UI {

namespace {

constexpr int DefaultFps = 60;
/// A saved rate below it stands for none chosen.
constexpr int LowestFps = 30;
/// No display shows more frames a second: a rate above it can only come from a damaged save.
constexpr int HighestFps = 1000;

/// Where the slider stands for a rate: at the default's place when the rate is not offered, at the start when neither
/// is.
int SliderIndex(int fps) {
    const auto& offered = FPSCounter::FpsCollection;
    const auto* place = std::ranges::find(offered, fps);
    if (place == offered.end()) {
        place = std::ranges::find(offered, DefaultFps);
    }
    return place == offered.end() ? 0 : static_cast<int>(place - offered.begin());
}

} // namespace

void FPSCounter::Init() {
    // A rate that the slider does not offer is still kept, as a display may well use it.
    const int saved = Core::GameInfo::Instance().SystemInfo().FPS;
    const int fps = saved < LowestFps || saved > HighestFps ? DefaultFps : saved;
    Apply(fps);
    _setup.Slider.SetValue(static_cast<float>(SliderIndex(fps)));
    ListenForLife(_setup.Slider.ValueChanged,
                  [this](float index) { Apply(FpsCollection.at(static_cast<std::size_t>(index))); });
}

void FPSCounter::Apply(int fps) const {
    Core::GameInfo::Instance().SystemInfo().FPS = fps;
    Engine::FramePacing::Current().TargetFrameRate = fps;
    _setup.FpsDisplay.SetText(std::to_string(fps));
}

} // namespace Game::UI
