#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

/// The steps of a frame that others can join, in the order they run. Each carries the frame time in seconds.
/// Application::RunFrame shows what happens between them.
struct FrameSteps {
    static FrameSteps& Current();

    /// This frame's touches have been read, and are to be routed.
    Event<float> Input;
    /// The per-frame callbacks; components join with EveryFrame.
    Event<float> Update;
    Event<float> Navigation;
    /// Animators, followers and particles.
    Event<float> Animation;
    Event<float> Layout;
};

/// What the game asks of the display; the platform follows it.
struct FramePacing {
    static FramePacing& Current();

    int TargetFrameRate = 60;
    bool IsVerticalSyncOn = true;
};

} // namespace Engine
