#include "Drive/Driver.h"
#include "Drive/LateGame.h"
#include "Drive/Monkey.h"
#include "Engine/Core/Random.h"
#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Visitors/Visitor.h"
#include "Game/Visitors/VisitorSupply.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using Drive::Driver;

/// Five minutes of play.
constexpr int Frames = 18'000;

/// Every room and item at its top level, once the crowd has settled. Autosaves are included, drawing is not.
void FullMallFrame(benchmark::State& state, void (*pass)(Driver&, double)) {
    const Support::TemporaryFolder folder;
    Driver game({.DataFolder = folder.Path()});
    Driver::PlantSave(Drive::LateGame());
    game.Ready();
    game.Wait(300);
    game.TakeReport();

    for ([[maybe_unused]] auto iteration : state) {
        pass(game, Frames * Driver::FrameSeconds);
        const Drive::Report report = game.TakeReport();
        state.SetIterationTime(report.Frame.MeanUs / 1e6);
        state.counters["visitors"] = report.Visitors.Live;
        state.counters["p99_us"] = report.Frame.P99Us;
        state.counters["max_us"] = report.Frame.MaxUs;
        state.counters["memory_mb"] = report.MemoryMb;
    }
}

/// The time is the mean frame's, and the CPU time that of all frames.
void MeanFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void Watch(Driver& game, double seconds) {
    game.Wait(seconds);
}

BENCHMARK_CAPTURE(FullMallFrame, Watched, Watch)->Apply(MeanFrame);
/// The monkey opens every window, buys, and changes the language.
BENCHMARK_CAPTURE(FullMallFrame, UnderTheMonkey, Drive::Monkey)->Apply(MeanFrame);

/// The worst that a crowd can do: nobody ever stands still, and all walk from one random seat of the mall to the next.
void WalkingCrowdFrame(benchmark::State& state) {
    const Support::TemporaryFolder folder;
    Driver game({.DataFolder = folder.Path()});
    game.Ready();

    const auto seats = Driver::Find("Mall").FindAll<Game::Interaction::Gathering::GatheringPoint>();
    const auto anySeat = [&seats] {
        return seats[Engine::Random::Shared().Range(0, static_cast<int>(seats.size()))]->Owner().Position();
    };
    const auto walkOn = [&anySeat](Game::Visitor& visitor) { visitor.Movement().Move(anySeat()); };
    auto& creator = *Driver::Find("Mall/Visitors").Find<Game::Visitors::VisitorCreator>();
    Engine::Subscription walking;
    for (int i = 0; i < state.range(0); ++i) {
        Game::Visitor& visitor = creator.GetRandom(anySeat());
        walking += visitor.Movement().Stopped.Subscribe(walkOn);
        walkOn(visitor);
    }
    game.Wait(30);

    for ([[maybe_unused]] auto iteration : state) {
        game.Frame();
    }
    state.counters["per_visitor"] = {static_cast<double>(game.TakeReport().Visitors.Live),
                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(WalkingCrowdFrame)
    ->ArgName("visitors")
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(Frames / 5)
    ->Unit(benchmark::kMicrosecond);

} // namespace
