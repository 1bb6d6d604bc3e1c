#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Initialization/Initiation.h"

#include <vector>

namespace Zelt::Initialization {

/// Runs a scene's start-up steps: the immediate ones at once, the deferred ones in slices of 100 ms from the next
/// frame on. A step that throws ends the sequence.
class Initializer final : public Engine::Component {
public:
    /// Each list is in run order.
    struct Setup {
        std::vector<IInitiation*> Immediate;
        std::vector<IThreadInitiation*> Deferred;
        std::vector<IDestroyable*> Destroyable;
    };
    explicit Initializer(Setup setup) : _steps(std::move(setup)) {}

    /// Raised one frame after the last deferred step.
    static const Engine::Event<>& Initialized();

    void Init();
    /// Runs the tear-down steps, all in this frame.
    void Destroy();
    /// The same in slices.
    Engine::Task<void> DestroyAsync();

private:
    Engine::Task<void> InitDeferred();

    Setup _steps;
};

} // namespace Zelt::Initialization
