#include "Drive/LateGame.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Scenes/Scenes.h"
#include "Services/GameServices.h"
#include "Support/TestRun.h"

#include <benchmark/benchmark.h>

namespace {

using Game::Core::GameInfo;
namespace Convertor = Game::Core::Saving::SaveLoadDataConvertor;

/// Not loaded yet: with no sign-in, the coordinator waits for frames that never come.
GameInfo& EmptyGame(Support::TestRun& run) {
    Services::LocalGameServices::Current().SigningIn.NeverAnswers = true;
    run.Root().Spawn("Services", Scenes::AddGameState);
    return GameInfo::Instance();
}

/// All that an autosave does on the main thread: the record, the local text and the cloud's.
void BuildAndEncodeLateGame(benchmark::State& state) {
    Support::TestRun run;
    GameInfo& game = EmptyGame(run);
    game.Init(Drive::LateGame());
    for ([[maybe_unused]] auto iteration : state) {
        const auto record = game.GetStateData();
        benchmark::DoNotOptimize(Convertor::GetText(record, true));
        benchmark::DoNotOptimize(Convertor::GetText(record, false));
    }
}
BENCHMARK(BuildAndEncodeLateGame)->Unit(benchmark::kMillisecond);

/// From the stored text to the built state, in a new application: the key is derived and the content read as well.
void LoadLateGame(benchmark::State& state) {
    Support::TestRun run;
    const std::string text = Convertor::GetText(Drive::LateGame(), true);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        run.Restart();
        GameInfo& game = EmptyGame(run);
        state.ResumeTiming();
        game.Init(Convertor::GetData(text, true));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(LoadLateGame)->Unit(benchmark::kMillisecond);

} // namespace
