#include "Drive/Driver.h"
#include "Drive/LateGame.h"
#include "Engine/Drawing/Camera.h"
#include "Scenes/World/FloorPlan.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using Drive::Driver;
using Engine::Vector3;

enum class Zoom { Closest, Start, Widest };
enum class Doing { Watching, Panning, Zooming, InSettings };

/// Whole frames of the full mall at 486x1080, seen from over its middle, where the crowd is thickest.
void DrawnFrame(benchmark::State& state, Zoom zoom, Doing doing) {
    const Support::TemporaryFolder folder;
    Driver game({.DataFolder = folder.Path()});
    Driver::PlantSave(Drive::LateGame());
    game.Ready();
    game.Wait(300);

    const Scenes::World::CameraPlan plan = Scenes::World::FloorPlan::Load().Site.Camera;
    Engine::Camera& camera = *Engine::Camera::Main();
    const float size = zoom == Zoom::Closest ? plan.MinimumSize : zoom == Zoom::Start ? plan.Size : plan.MaximumSize;
    const Vector3 middle = Engine::Camera::PositionToSee(plan.Bounds.Middle(), camera.Owner().Position().y);
    camera.SetSize(size);
    camera.Owner().SetPosition(middle);
    if (doing == Doing::InSettings) {
        game.Tap("Hud/TopBar/Settings");
    }
    game.Draw(1);
    game.TakeReport();

    float phase = 0;
    for ([[maybe_unused]] auto iteration : state) {
        phase += 3 * Driver::FrameSeconds;
        if (doing == Doing::Panning) {
            camera.Owner().SetPosition(middle + Vector3(std::sin(phase), 0, std::cos(phase) - 1) * size * 0.4F);
        } else if (doing == Doing::Zooming) {
            camera.SetSize(size * (0.75F + 0.25F * std::cos(phase)));
        }
        game.Draw(Driver::FrameSeconds);
    }
    const Drive::Report report = game.TakeReport();
    state.counters["visitors"] = report.Visitors.Live;
    state.counters["draw_calls"] = report.Frame.DrawCalls;
    state.counters["p99_ms"] = report.Frame.P99Us / 1000;
}

/// A software renderer works on every core: the time is what the player waits, and the CPU time that of all cores.
void OnAllCores(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(300);
}

// Closest in the figures are largest, and the layer they are drawn in costs most.
BENCHMARK_CAPTURE(DrawnFrame, Closest, Zoom::Closest, Doing::Watching)->Apply(OnAllCores);
BENCHMARK_CAPTURE(DrawnFrame, StartZoom, Zoom::Start, Doing::Watching)->Apply(OnAllCores);
BENCHMARK_CAPTURE(DrawnFrame, StartZoomPanning, Zoom::Start, Doing::Panning)->Apply(OnAllCores);
BENCHMARK_CAPTURE(DrawnFrame, StartZoomInSettings, Zoom::Start, Doing::InSettings)->Apply(OnAllCores);
BENCHMARK_CAPTURE(DrawnFrame, Widest, Zoom::Widest, Doing::Watching)->Apply(OnAllCores);
BENCHMARK_CAPTURE(DrawnFrame, WidestPanning, Zoom::Widest, Doing::Panning)->Apply(OnAllCores);
BENCHMARK_CAPTURE(DrawnFrame, WidestZooming, Zoom::Widest, Doing::Zooming)->Apply(OnAllCores);

} // namespace
