// Measures how fast the game moves for the driver's player, who watches no ad and pays no real money.

#include "Drive/Driver.h"
#include "Drive/Play.h"
#include "Drive/Player/Shopping.h"
#include "Engine/Core/Frame.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Paybacks.h"
#include "Support/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cmath>
#include <set>

namespace {

using Drive::Driver;
using Game::Core::World::WorldState;

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
// Being infinite, it misses any finite upper limit in Check, and std::min replaces it with the
// first real time.
constexpr double Never = std::numeric_limits<double>::infinity();

constexpr double SittingSeconds = 15 * Minute;
/// The hours from the start of each of a day's sittings to the start of the next.
constexpr double HoursBetweenSittings[] = {4, 4, 4, 12};
constexpr int LastDay = 10;

/// Prints a row of the verdict, and tells whether it holds.
bool Check(std::string_view moment, double measured, double least, double most, std::string_view unit) {
    // Both limits are included: a wait of exactly 60 seconds passes a check from 0 to 60.
    const bool holds = measured >= least && measured <= most;
    fmt::print("{:<44}{:>7.1f} {:<6}wanted {} to {}{}\n", moment, measured, unit, least, most, holds ? "" : "  MISSED");
    return holds;
}

/// Tells of each room as it opens, and keeps the time at which the shops and cafés did.
class Openings {
public:
    void Look(int day, double secondsPlayed) {
        for (const auto& room : WorldState::Instance().Building.Rooms) {
            // The insertion has to come last, so that a room is remembered only once it is open.
            // It succeeds once for each id, which keeps a room from being told of twice.
            if (room.IsOpen() && room.Config.IsCanOpen && _seen.insert(room.Id).second) {
                fmt::print("day {:>2}, {:>5.1f} minutes played: {} opens\n", day, secondsPlayed / Minute,
                           room.Config.Name);
                if (room.Content.ProfitType == Game::Data::ImprovedBonusType::ServiceProfit) {
                    Shops.push_back(secondsPlayed);
                }
            }
        }
    }

    // In seconds played and in order of opening, so index 1 is the second shop and index 3 the
    // fourth.
    std::vector<double> Shops;

private:
    // Ids are kept rather than pointers, because one Openings lasts over many sittings and the
    // room states are built anew at each start.
    std::set<int> _seen;
};

/// Plays, and calls back at every whole second, and on every frame if asked, with the seconds that this run of the
/// game has lasted.
void PlayWatched(Driver& game, double seconds, const std::function<void(double)>& look,
                 const std::function<void(double)>& eachFrame = {}) {
    game.Ready();
    double next = 0;
    // The handler refers to the local next and to both callbacks, so the subscription must not
    // outlive this call.
    const auto watching = Engine::FrameSteps::Current().Layout.Subscribe([&] {
        const double now = Engine::Clock::Current().Seconds();
        if (eachFrame) {
            eachFrame(now);
        }
        if (now >= next) {
            // Rounding down from the present time drops seconds that a long frame jumped over.
            // After a look at 3.4 the next is due at 4; if the following frame comes at 6.2, there
            // is one look, and the next is due at 7.
            next = std::floor(now) + 1;
            look(now);
        }
    });
    Drive::Play(game, seconds);
}

bool MeasureFirstHalfHour(Driver& game) {
    fmt::print("Half an hour at one go\n");
    Openings openings;
    double tutorialEnd = Never;
    double lastAffordable = 0;
    double longestWait = 0;
    // On every frame, as the player may spend what has come in before a second is over.
    const auto watching = Engine::FrameSteps::Current().Layout.Subscribe([&] {
        const auto* info = Game::Core::GameInfo::TryInstance();
        const double now = Engine::Clock::Current().Seconds();
        // Time without a loaded game counts as if something were affordable, so that loading does
        // not pass for waiting.
        if (info == nullptr || !info->IsLoaded() || Drive::Player::IsAnyUpgradeAffordable()) {
            lastAffordable = now;
        }
        // If something was last affordable at 100 seconds, and it is 130 now, the wait so far is
        // 30.
        longestWait = std::max(longestWait, now - lastAffordable);
    });
    PlayWatched(game, 30 * Minute, [&](double now) {
        openings.Look(1, now);
        if (Game::Core::GameInfo::Instance().TutorialInfo().IsTutorialCompleted()) {
            // The look goes on after the tutorial has ended, and the minimum keeps the first
            // second at which it was seen to be over.
            tutorialEnd = std::min(tutorialEnd, now);
        }
    });

    const auto& shops = openings.Shops;
    bool holds = Check("Tutorial over", tutorialEnd / Minute, 0, 3, "min");
    // Unlike &&, &= still calls Check after a miss, so every row gets printed. With fewer than two
    // shops the time is Never, which misses the limit.
    holds &= Check("Second shop or cafe open", shops.size() > 1 ? shops[1] / Minute : Never, 0, 6, "min");
    holds &= Check("Longest wait with nothing affordable", longestWait, 0, 60, "s");
    holds &= Check("Fourth shop or cafe open", shops.size() > 3 ? shops[3] / Minute : Never, 0, 30, "min");
    return holds;
}

/// How far the mall has come.
struct Standing {
    int Levels = 0;
    int LevelsLeft = 0;
    int ClosedRooms = 0;
    int Kinds = 0;
    int Stars = 0;
    int Loyalty = 0;
    int Cars = 0;
    std::string Missions;

    // Reads the world once, on construction, so each Standing is a snapshot that later play does
    // not change.
    Standing() {
        auto& world = WorldState::Instance();
        for (auto& room : world.Building.Rooms) {
            ClosedRooms += room.IsOpen() ? 0 : 1;
            for (const auto* item : room.Items()) {
                Levels += item->Upgrade.Level.Value();
                LevelsLeft += item->Upgrade.Config.MaximumLevel - item->Upgrade.Level.Value();
            }
        }
        for (const auto& kind : world.Building.Visitors) {
            // Stars and loyalty are summed over the open kinds alone.
            if (kind.IsOpen()) {
                ++Kinds;
                Stars += kind.TrustLevel.Level.Value();
                Loyalty += kind.LoyaltyLevel.Level.Value();
            }
        }
        for (const auto* cars :
             {&world.Building.DeliveryCars.StandartGroup, &world.Building.DeliveryCars.PremiumGroup}) {
            Cars += static_cast<int>(std::ranges::count_if(*cars, &Drive::Player::DeliveryCarState::IsPurchased));
        }
        for (const auto& group : world.Missions) {
            Missions += fmt::format(" {:>2}", group.MissionId());
        }
    }
};

bool MeasureDays(Driver& game, int leastDays, bool isEveryPayback) {
    fmt::print("\nFifteen minutes four times a day\n");
    Openings openings;
    Pace::Paybacks paybacks;
    double played = 0;
    double allOpen = Never;
    int levels = 0;
    // Plays at least leastDays, then on until every room is open, but no further than LastDay.
    // With leastDays at 0 and the last room opening on day 6, it ends after day 6; with 12 it
    // plays all twelve days.
    for (int day = 1; day <= leastDays || (day <= LastDay && allOpen == Never); ++day) {
        for (const double hours : HoursBetweenSittings) {
            PlayWatched(
                game, SittingSeconds, [&](double now) { openings.Look(day, played + now); },
                [&](double now) { paybacks.Look(day, played + now); });
            // The clock counts within one run of the game, so the earlier sittings are added: 100
            // seconds into the third is 1,800 + 100 = 1,900 seconds played.
            played += SittingSeconds;

            // The standing and the report are taken before Quit, while the states of this sitting
            // still exist.
            const Standing now;
            const Drive::Report report = game.TakeReport();
            fmt::print(
                "    {:8.2e} a minute, {:>3} levels bought, {:>4} left, {:>3} visitors of {:>2} kinds, {:>2} stars, "
                "loyalty {:>3}, {} cars, {:>3} gems, {:>3} emblems, missions{}\n",
                report.ProfitPerMinute, now.Levels - levels, now.LevelsLeft, report.Visitors.Live, now.Kinds, now.Stars,
                now.Loyalty, now.Cars, report.Gems, report.TrustEmblems, now.Missions);
            // Levels is the total for the whole mall, so the row shows a difference: 140 after 120
            // prints 20 bought.
            levels = now.Levels;
            if (now.ClosedRooms == 0) {
                // The minimum keeps the first day on which no room was closed, as later sittings
                // come here too.
                allOpen = std::min<double>(allOpen, day);
            }

            game.Quit();
            // The hours run from start to start, so the time played comes off: 4 hours leave
            // 13,500 seconds. The four gaps add up to 24 hours, which makes each round of the
            // inner loop a day.
            game.WallClock().Advance(hours * Hour - SittingSeconds);
            game.Restart();
        }
    }
    paybacks.Print(isEveryPayback);
    fmt::print("\n");
    // This one has a lower limit as well: opening every room before day 4 misses, just as not
    // having done so by day 10 does.
    bool holds = Check("Every room open on day", allOpen, 4, LastDay, "");
    holds &= Check("Per-minute payback over service rooms'", paybacks.WorstRatio(), 0, 3, "times");
    return holds;
}

/// Runs a measurement on a new game.
bool OnNewGame(Driver::Options options, const std::function<bool(Driver&)>& measure) {
    // Declared before the game, so that it is destroyed after it and the game has its data folder
    // to the end.
    const Support::TemporaryFolder folder;
    options.DataFolder = folder.Path();
    Driver game(std::move(options));
    return measure(game);
}

} // namespace

// The exit code is 0 if every check held, and 1 if one missed or an exception came out of a
// measurement.
int main(int argc, char** argv) {
    Driver::Options options;
    int leastDays = 0;
    bool isShort = false;
    bool isEveryPayback = false;
    CLI::App command("Plays new games, prints when each room opened, and fails if the pace is off.", "marigold-pace");
    command.add_option("--seed", options.Seed, "Seeds the game's random source");
    command.add_option("--content", options.ContentFolder, "Other content than the game's own");
    command.add_option("--days", leastDays, "Plays on until this day, even with every room open");
    command.add_flag("--short", isShort, "Measures only the first half hour");
    command.add_flag("--every-payback", isEveryPayback, "Lists the payback of every upgrade, not only the slowest");
    // The macro returns from main by itself on a wrong argument or a request for help, so no game
    // starts then.
    CLI11_PARSE(command, argc, argv);

    try {
        // OnNewGame takes the options by value, so the second measurement starts with the same
        // seed and content, but with a folder of its own.
        bool holds = OnNewGame(options, MeasureFirstHalfHour);
        if (!isShort) {
            holds &= OnNewGame(options, [&](Driver& game) { return MeasureDays(game, leastDays, isEveryPayback); });
        }
        return holds ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marigold-pace: {}\n", error.what());
        return 1;
    }
}
