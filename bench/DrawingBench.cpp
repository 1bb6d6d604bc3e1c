#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/MeshView.h"
#include "Platform/Offscreen.h"
#include "Scenes/World/Scenery.h"
#include "Support/TestRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

using namespace Scenes::World;
using Engine::Vector3;

constexpr int VisitorsInRoom = 15;
constexpr int BestLook = 3;
constexpr float CameraHeight = 100;

enum class Zoom { Start, Widest };
enum class Motion { Still, Panning, Zooming, Building };

/// The mall's scenery at its fullest, with a crowd that swings its limbs in every room.
struct Mall {
    Mall() {
        const std::vector<std::string> kinds = Engine::Model::List("Models/People/Visitors");
        Engine::Object& root = Support::TestRun::Root();
        BuildSiteScenery(root, Plan.Site);
        for (const RoomPlan& room : Plan.Rooms) {
            const RoomScenery& scenery = Rooms.emplace_back(BuildRoomScenery(root.AddChild(room.Name), Plan, room));
            scenery.Improvement.ShowLook(BestLook);
            for (const auto* items : {&scenery.ServicePlaces, &scenery.Contents}) {
                for (const ItemScenery& item : *items) {
                    item.ShowLook(BestLook);
                }
            }
            for (int i = 0; i < VisitorsInRoom; ++i) {
                const Vector3 place = room.Ground.Middle() + Vector3(i % 5 - 2, 0, i / 5 - 1) * 1.5F;
                AddVisitor(AddChildAt(root, "Visitor", {place}), kinds[i % kinds.size()]);
            }
        }
    }

    void AddVisitor(Engine::Object& object, const std::string& model) {
        auto& view = object.Add<Engine::MeshView>({.Model = model, .IsMoving = true, .ShadowSize = {0.8F, 0.8F}});
        Posing += view.Posing.Subscribe([](Engine::Pose& pose) {
            const auto swing = static_cast<float>(0.6 * std::sin(8 * Engine::Clock::Current().Seconds()));
            pose["LeftLeg"].Rotation = pose["RightArm"].Rotation = Engine::Quaternion(Vector3(swing, 0, 0));
            pose["RightLeg"].Rotation = pose["LeftArm"].Rotation = Engine::Quaternion(Vector3(-swing, 0, 0));
        });
    }

    const FloorPlan Plan = FloorPlan::Load();
    std::vector<RoomScenery> Rooms;
    Engine::Subscription Posing;
};

/// The world alone at 486x1080, seen from over its middle.
void DrawWorld(benchmark::State& state, Zoom zoom, Motion motion) {
    Support::TestRun run;
    const Mall mall;
    const CameraPlan& limits = mall.Plan.Site.Camera;
    const float size = zoom == Zoom::Start ? limits.Size : limits.MaximumSize;
    const Vector3 middle = Engine::Camera::PositionToSee(limits.Bounds.Middle(), CameraHeight);
    auto& camera = AddChildAt(run.Root(), "Camera", {middle}).Add<Engine::Camera>({.Size = size});
    Platform::Offscreen surface;
    surface.Shot();

    int frame = 0;
    int mostDrawCalls = 0;
    std::chrono::duration<double, std::milli> slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const float phase = static_cast<float>(++frame) / 20;
        if (motion == Motion::Panning) {
            camera.Owner().SetPosition(middle + Vector3(std::sin(phase), 0, std::cos(phase) - 1) * size * 0.4F);
        } else if (motion == Motion::Zooming) {
            camera.SetSize(size * (0.75F + 0.25F * std::cos(phase)));
        } else if (motion == Motion::Building) {
            mall.Rooms.at(2).Contents.at(0).ShowLook(1 + frame % BestLook);
        }
        run.Frame();
        surface.Draw();
        mostDrawCalls = std::max(mostDrawCalls, surface.DrawCalls());
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["DrawCalls"] = mostDrawCalls;
    state.counters["SlowestMs"] = slowest.count();
}

void InRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(250);
}

BENCHMARK_CAPTURE(DrawWorld, StartZoom, Zoom::Start, Motion::Still)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawWorld, StartZoomPanning, Zoom::Start, Motion::Panning)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawWorld, StartZoomBuilding, Zoom::Start, Motion::Building)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawWorld, Widest, Zoom::Widest, Motion::Still)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawWorld, WidestPanning, Zoom::Widest, Motion::Panning)->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawWorld, WidestZooming, Zoom::Widest, Motion::Zooming)->Apply(InRealTime);

} // namespace
