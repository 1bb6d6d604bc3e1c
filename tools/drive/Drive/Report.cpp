/*
 * Takes a snapshot of the running application and keeps the frame statistics that go into it.
 * FrameMeter::Add counts each frame time in a bucket, and Read turns the counts into a mean, a
 * 99th percentile and a maximum. MakeReport joins these with the open windows, the visitor pool
 * and the memory in use, and lets AddState fill in the game's own figures once the game is loaded.
 */
#include "Drive/Report.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Timing/Clock.h"
#include "Engine/World/ObjectPool.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Zelt/UI/Windows/Window.h"

#include <boost/core/demangle.hpp>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Drive {

namespace {

/// The meter's buckets start here, and each is wider than the last by this factor.
constexpr double ShortestUs = 0.1;
// Bucket n ends at 0.1 * 1.01^n microseconds, so the last of the meter's 2000 ends at about 43
// seconds.
constexpr double BucketGrowth = 1.01;

// With 10 steps per unit one decimal is left: 16.6667 becomes 167 / 10 = 16.7.
double Rounded(double value, double stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

double ResidentMegabytes() {
    double pages = 0;
    double residentPages = 0;
    std::istringstream(Engine::ReadFile("/proc/self/statm").value_or("")) >> pages >> residentPages;
    // statm counts in pages and gives the total size first, which is read only to get at the
    // resident size behind it.
    return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::vector<std::string> OpenWindows() {
    using namespace Zelt::UI::Windows;
    std::vector<std::string> names;
    const auto& stage = Engine::Stage::Current();
    for (const Engine::Object* root : {&stage.Survivors(), &stage.Root()}) {
        for (const Window* window : root->FindAll<Window>()) {
            if (window->State() == StateWindow::Opening || window->State() == StateWindow::Open) {
                const std::string name = boost::core::demangle(typeid(*window).name());
                // Drops the namespaces but keeps template arguments whole: the search for the last
                // colon starts at the first '<', so A::B<C::D> becomes B<C::D>. Without a colon,
                // npos + 1 is 0 and the full name stays.
                names.push_back(name.substr(name.rfind(':', name.find('<')) + 1));
            }
        }
    }
    return names;
}

VisitorsReport CountVisitors() {
    const Engine::Object* visitors = Engine::Stage::Current().Root().FindChild("Mall/Visitors");
    if (visitors == nullptr) {
        return {};
    }
    const auto& pool = *visitors->Find<Engine::ObjectPool>();
    // The live ones are counted in the scene, so that the three figures can disagree if the pool is wrong.
    return {.Live = static_cast<int>(std::ranges::count_if(visitors->Children(), &Engine::Object::IsActive)),
            .Spawned = pool.SpawnedCount(),
            .Returned = pool.ReturnedCount(),
            .OldestSeconds = Rounded(pool.OldestSeconds(), 10)};
}

void AddState(Report& report, const Game::Core::GameInfo& game) {
    const auto& world = game.World();
    report.Money = world.Currency.Money.Value();
    report.Gems = world.Currency.Gems.Value();
    report.Reputation = world.Currency.Reputation.Value();
    report.TrustEmblems = world.Currency.TrustEmblems.Value();
    report.ProfitPerMinute = world.Building.ProfitPerMinute.Value();
    for (const auto& room : world.Building.Rooms) {
        if (room.IsOpen()) {
            report.OpenRooms.push_back(room.Id);
        }
    }
    std::ranges::sort(report.OpenRooms);
    report.TutorialCompleted = game.TutorialInfo().IsTutorialCompleted();
}

} // namespace

void FrameMeter::Add(double microseconds) {
    // The maximum keeps the logarithm from going below zero, so everything up to ShortestUs lands
    // in bucket 0.
    const double bucket = std::ceil(std::log(std::max(microseconds / ShortestUs, 1.0)) / std::log(BucketGrowth));
    ++_counts[std::min(static_cast<std::size_t>(bucket), _counts.size() - 1)];
    ++_frames;
    _sum += microseconds;
    _max = std::max(_max, microseconds);
}

FrameReport FrameMeter::Read() const {
    if (_frames == 0) {
        return {.DrawCalls = _drawCalls};
    }
    std::size_t bucket = 0;
    // Integers avoid rounding: of 200 frames, it stops at the first bucket that brings the count
    // to 198. The counts add up to _frames, so it ends within the array.
    for (std::int64_t seen = _counts[0]; seen * 100 < _frames * 99;) {
        seen += _counts[++bucket];
    }
    // A bucket stands for its upper edge, which can exceed every time measured. A single frame of
    // 1000 µs falls into bucket 926, which ends near 1003.7, and _max brings that back to 1000.
    return {.MeanUs = Rounded(_sum / static_cast<double>(_frames), 10),
            .P99Us = Rounded(std::min(ShortestUs * std::pow(BucketGrowth, bucket), _max), 10),
            .MaxUs = Rounded(_max, 10),
            .DrawCalls = _drawCalls};
}

Report MakeReport(const FrameMeter& frames) {
    Report report{.Seconds = Rounded(Engine::Clock::Current().Seconds(), 100),
                  .Windows = OpenWindows(),
                  .Visitors = CountVisitors(),
                  .Frame = frames.Read(),
                  .Warnings = Engine::Log::ProblemCount(),
                  .MemoryMb = Rounded(ResidentMegabytes(), 10)};
    if (const auto* game = Game::Core::GameInfo::TryInstance(); game != nullptr && game->IsLoaded()) {
        AddState(report, *game);
    }
    return report;
}

} // namespace Drive
