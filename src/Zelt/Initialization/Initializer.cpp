/*
 * Runs a scene's start-up and tear-down steps in list order. Init finishes the immediate steps
 * within the call and then starts a routine for the deferred ones, which raises Initialized at its
 * end. That event is held in Engine::Static rather than in the component, so followers need no
 * Initializer at hand.
 */
#include "Zelt/Initialization/Initializer.h"

#include "Engine/Core/Statics.h"
#include "Engine/Timing/Clock.h"
#include "Engine/Timing/Routine.h"

namespace Zelt::Initialization {

namespace {

constexpr std::chrono::milliseconds MaxDelay{100};

struct StartUp {
    Engine::Event<> Initialized;
};

// The steps are taken by value, so the routine keeps its own list across the waits.
template <class Step>
Engine::Routine RunInSlices(std::vector<Step*> steps, void (Step::*run)()) {
    Engine::Instant sliceStart = Engine::Now();
    co_await Engine::NextFrame();
    for (Step* step : steps) {
        // Time is checked only between steps: 60 ms into a slice the next step still runs, at 120
        // ms it waits for a frame. A long step is never cut short.
        if (const Engine::Instant now = Engine::Now(); now - sliceStart > MaxDelay) {
            sliceStart = now;
            co_await Engine::NextFrame();
        }
        (step->*run)();
    }
    co_await Engine::NextFrame();
}

} // namespace

const Engine::Event<>& Initializer::Initialized() {
    return Engine::Static<StartUp>().Initialized;
}

void Initializer::Init() {
    for (IInitiation* step : _steps.Immediate) {
        step->Init();
    }
    Start(InitDeferred());
}

void Initializer::Destroy() {
    for (IDestroyable* step : _steps.Destroyable) {
        step->Destroy();
    }
}

Engine::Routine Initializer::DestroyAsync() {
    return RunInSlices(_steps.Destroyable, &IDestroyable::Destroy);
}

Engine::Routine Initializer::InitDeferred() {
    co_await RunInSlices(_steps.Deferred, &IThreadInitiation::Init);
    Engine::Static<StartUp>().Initialized.Raise();
}

} // namespace Zelt::Initialization
