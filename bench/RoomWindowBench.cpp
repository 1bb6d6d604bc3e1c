/*
 * Measures selecting the café and the frame after it, on a new game and on a late one. The driver
 * plants the save before it makes the game ready. Each iteration closes the window again, so that
 * the next has one to open.
 */
#include "Drive/Driver.h"
#include "Drive/LateGame.h"
#include "Drive/Tutorial.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Drive::Driver;

/// The selection of the café and the whole of the frame that follows. The dearest opening is the first.
void OpenWindowOfRoom(benchmark::State& state) {
    const Support::TemporaryFolder folder;
    Driver game({.DataFolder = folder.Path()});
    Driver::PlantSave(state.range(0) != 0 ? Drive::LateGame() : Drive::NewGameWithoutTutorial());
    game.Ready();
    game.Wait(5);
    auto& cafe = *Driver::Find("Mall/Cafe").Find<Game::Selectable::RoomSelectable>();

    double dearest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        cafe.Select();
        game.Frame();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        dearest = std::max(dearest, taken.count());
        // Closing lies outside the measured time, since manual timing counts just what
        // SetIterationTime was given.
        game.Back();
        game.Wait(1);
    }
    // Seconds to microseconds: a dearest opening of 0.002 s is reported as 2000.
    state.counters["max_us"] = dearest * 1e6;
}
BENCHMARK(OpenWindowOfRoom)->ArgName("bought")->Arg(0)->Arg(1)->Iterations(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
