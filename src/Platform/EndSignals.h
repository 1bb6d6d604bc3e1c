#pragma once

#include "Engine/Core/Pinned.h"

#include <csignal>
#include <vector>

namespace Platform {

/// While it lives, each signal that asks a program to end only asks the run to end, and the host ends it as it does
/// when the window is closed: through the save at the end. A signal that was ignored when it was made, as under
/// nohup, stays ignored. Once it is gone, the signals act as they did before.
class EndSignals : Engine::Pinned {
public:
    EndSignals();
    ~EndSignals();

    /// The signal that asked to end, or 0.
    static int Received();

private:
    struct Kept {
        int Number;
        struct sigaction Action;
    };

    std::vector<Kept> _before;
};

} // namespace Platform
