#pragma once

#include "Engine/Interface/RectTransform.h"

namespace Zelt::Common {

/// Shrinks its object on a screen that is taller than 7 : 3, and enlarges it, by a fifth at most, on a shorter one.
class AspectRatioStretching final : public Engine::Component {
public:
    struct Setup {
        /// These keep their height on the screen.
        std::vector<Engine::RectTransform*> PermanentItems;
    };

    explicit AspectRatioStretching(Setup setup) : _permanentItems(std::move(setup.PermanentItems)) {}

private:
    void OnCreate() override;

    std::vector<Engine::RectTransform*> _permanentItems;
};

} // namespace Zelt::Common

namespace Zelt::Tools {

/// Fits a child of a canvas to the screen's safe area, and lifts its bottom edge clear of the banner.
class SafeAreaResolution final : public Engine::Component {
public:
    /// In design units, for every such panel of the run.
    static void SetOffset(float heightOffset);
    static float Offset();
    static const Engine::Event<>& OffsetChanged();

private:
    void OnCreate() override;
    void Fit() const;
};

/// Asks for a frame rate.
class FPSInstaller final : public Engine::Component {
public:
    struct Setup {
        int CountFPS = 60;
    };

    explicit FPSInstaller(Setup setup) : _countFPS(setup.CountFPS) {}

private:
    void OnCreate() override { Engine::FramePacing::Current().TargetFrameRate = _countFPS; }

    int _countFPS;
};

} // namespace Zelt::Tools
