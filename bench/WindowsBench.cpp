/*
 * Measures the longest frame in opening each of a list of windows. A window is a name and the taps
 * that lead to it, registered as a benchmark of its own while the program's statics are
 * initialised. Each iteration plants an altered late save, starts a new game on it, walks the taps
 * and reports what the last one cost.
 */
#include "Drive/Driver.h"
#include "Drive/LateGame.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

using Taps = std::vector<std::string>;

constexpr int Jeweller = 11;
constexpr auto Rooms = "Hud/BottomBar/Rooms";
constexpr auto Visitors = "Hud/BottomBar/Visitors";
constexpr auto Store = "Hud/BottomBar/Store";
// A std::string, so that the paths below can be joined to it with +. It must stand above
// AreRegistered, whose initialiser reads it.
const std::string Shelves = "Windows/StoreWindow/Panel/Body/List/Content/";
constexpr auto FirstKind = "Windows/VisitorsWindow/Panel/Body/List/Content/Open/Kind1/Card";

/// The longest frame from the last of the taps until its window stands open for the first time, which is the dearest.
/// The mall is full but for one room, and nothing is drawn.
void OpenWindow(benchmark::State& state, const Taps& taps) {
    for ([[maybe_unused]] auto iteration : state) {
        const Support::TemporaryFolder folder;
        Drive::Driver game({.DataFolder = folder.Path()});
        auto record = Drive::LateGame();
        // So that every list is at its longest, and the dearest chest is out of reach.
        for (auto& kind : record.World.Building.Visitors.Content) {
            kind.TrustLevel.Level = 1;
        }
        record.Purchases.Managers.Managers.clear();
        record.World.Currency.Gems = 200;
        // The "RoomOpening" taps need this room to be still unbought.
        std::erase_if(record.World.Building.Rooms.Content, [](const auto& room) { return room.Id == Jeweller; });
        Drive::Driver::PlantSave(record);
        game.Ready();
        for (const std::string& path : taps) {
            // Drops what was gathered so far, so that the report taken after the loop covers the
            // last tap and its wait: of three taps, the first two are left out.
            game.TakeReport();
            game.Tap(path);
            game.Wait(1);
        }
        state.SetIterationTime(game.TakeReport().Frame.MaxUs / 1e6);
    }
}

// Initialising this constant is what registers the benchmarks; its value carries nothing.
const bool AreRegistered = [] {
    const std::pair<const char*, Taps> windows[]{
        {"Settings", {"Hud/TopBar/Settings"}},
        {"Room", {"Mall/Cafe/Ground"}},
        {"Administrator", {"Mall/Cafe/Ground", "Windows/RoomWindow/Panel/Body/Tabs/Administrator"}},
        {"RoomOpening", {"Mall/Jeweller/Ground"}},
        {"Missions", {"Hud/BottomBar/Missions"}},
        {"Cars", {"Hud/Sides/Right/Cars"}},
        {"Visitors", {Visitors}},
        {"Visitor", {Visitors, FirstKind}},
        {"TrustStar", {Visitors, FirstKind, "Windows/VisitorWindow/Panel/Body/Trust/Row/Star"}},
        {"Store", {Store}},
        {"ChestInfo", {Store, Shelves + "Chests/Paid/Chest1/Picture"}},
        {"ChestReward", {Store, Shelves + "Chests/Paid/Chest2/Buy"}},
        {"NotEnoughGems", {Store, Shelves + "Chests/Paid/Chest3/Buy"}},
        {"Payment", {Store, Shelves + "Special/NoAds/Buy"}},
        {"NoAds", {"Hud/Sides/Right/NoAds"}},
        {"Managers", {"Hud/Sides/Right/Managers"}},
        {"RoomList", {Rooms}},
        {"Link", {Rooms, "Windows/RoomListWindow/Panel/Body/List/Content/Room2/Row/Link"}},
    };
    for (const auto& [name, taps] : windows) {
        benchmark::RegisterBenchmark((std::string("OpenWindow/") + name).c_str(), OpenWindow, taps)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
