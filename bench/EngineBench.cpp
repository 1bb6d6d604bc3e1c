/*
 * Times raising an event to one or many handlers, and running a frame over objects that only wait.
 * Setup stays outside the timed loops.
 */
#include "Allocations.h"
#include "Engine/Timing/Routine.h"
#include "Support/TestRun.h"

#include <benchmark/benchmark.h>

namespace {

void RaiseEvent(benchmark::State& state) {
    Engine::Event<int> event;
    Engine::Subscription subscriptions;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions += event.Subscribe([&sum](int value) { sum ^= value; });
    }
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The differences are summed over the whole run, not averaged: one allocation in each of
        // 1,000 raises shows as 1,000.
        const std::int64_t before = Bench::AllocationCount();
        event.Raise(1);
        allocations += Bench::AllocationCount() - before;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(RaiseEvent)->ArgName("handlers")->Arg(1)->Arg(100);

/// Listens to an event that does not come, and sleeps in a routine.
class Idler final : public Engine::Component {
    void OnEnable() override {
        ListenWhileEnabled(Engine::Application::Current().Quitting, [] {});
        Start(Sleep());
    }

    // 1e12 seconds is over thirty thousand years, so the routine stays suspended for the whole
    // benchmark.
    static Engine::Routine Sleep() { co_await Engine::Seconds(1e12); }
};

void FrameWithIdleObjects(benchmark::State& state) {
    Support::TestRun run;
    for (int i = 0; i < state.range(0); ++i) {
        run.Root().AddChild("Idle").Add<Idler>();
    }
    for ([[maybe_unused]] auto iteration : state) {
        run.App().RunFrame(Support::TestRun::FrameSeconds);
    }
}
BENCHMARK(FrameWithIdleObjects)->ArgName("objects")->Arg(0)->Arg(10'000);

} // namespace
