/*
 * Hands the game to an automatic player and checks the state it leaves behind. The Player tests
 * start from a new game, which is also restarted after an absence, and from a late-game save
 * stripped of its purchases. LongRun lets the monkey and the player share each minute, checks the
 * report after it, and at intervals makes sure that windows and camera still respond.
 */
#include "Drive/Monkey.h"
#include "Drive/Play.h"
#include "Drive/Player/Hands.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Support/PlayTest.h"

#include <algorithm>
#include <cmath>

namespace {

using Game::Core::World::WorldState;
using Game::Purchasing::Purchases;

// One flat list in the order of rooms and items, closed rooms included, so that two moments of a
// game can be compared directly.
std::vector<int> Levels() {
    std::vector<int> levels;
    for (auto& room : WorldState::Instance().Building.Rooms) {
        for (const auto* item : room.Items()) {
            levels.push_back(item->Upgrade.Level.Value());
        }
    }
    return levels;
}

using Player = Support::PlayTest;

TEST_F(Player, GoesFromTheStartScreenThroughTheTutorialToSeveralRoomsAndARestart) {
    Drive::Play(*this, 240);
    const Drive::Report before = TakeReport();
    const std::vector<int> levels = Levels();
    EXPECT_TRUE(before.TutorialCompleted);
    for (const int id : {2, 3, 6}) {
        // A count of one means that the room is open and also that it is not listed twice.
        EXPECT_EQ(std::ranges::count(before.OpenRooms, id), 1) << "room " << id;
    }
    EXPECT_EQ(before.Warnings, 0);

    Quit();
    // The clock moves while the game is closed, so the restart follows an hour's absence. Levels
    // and gems have to come through it unchanged.
    WallClock().Advance(3600);
    Restart();
    Ready();
    EXPECT_EQ(Levels(), levels);
    EXPECT_EQ(TakeReport().Gems, before.Gems);

    Drive::Play(*this, 30);
    // Profit has to grow in the last stretch, which shows that the player can carry on from the
    // restored game.
    EXPECT_GT(TakeReport().ProfitPerMinute, before.ProfitPerMinute);
}

TEST_F(Player, UsesEveryCurrencyButNoAdAndNoRealMoney) {
    auto save = Drive::LateGame();
    // Purchases, cars and visitors are emptied so that there is something left to buy with each
    // currency, and the reputation and gems below are there to pay for it.
    save.Purchases = {};
    save.World.Building.DeliveryCars = {};
    save.World.Building.Visitors = {};
    save.World.Currency.Reputation = Zelt::ScientificNotation::ScientificNotationData(300);
    save.World.Currency.Gems = 2100;
    ReadyFrom(save);
    Drive::Play(*this, 120);

    auto& building = WorldState::Instance().Building;
    const auto anyKind = [&building](auto test) { return std::ranges::any_of(building.Visitors, test); };
    EXPECT_TRUE(building.DeliveryCars.StandartGroup.begin()->IsPurchased());
    EXPECT_TRUE(building.DeliveryCars.PremiumGroup.begin()->IsPurchased());
    EXPECT_TRUE(anyKind([](const auto& kind) { return kind.TrustLevel.Level.Value() > 1; }));
    EXPECT_TRUE(anyKind([](const auto& kind) { return kind.LoyaltyLevel.Level.Value() > 1; }));
    EXPECT_TRUE(anyKind([](const auto& kind) { return kind.LinkedRoomId.IsBusy(); }));

    Quit();
    const std::string events = Engine::ReadFile(Data() / "analytics.jsonl").value();
    // Finding this event also shows that the log was written, without which the two absences below
    // would mean nothing.
    EXPECT_NE(events.find("buy_chest"), std::string::npos);
    // The quotation mark in front ties the search to the beginning of a JSON string, so it finds
    // any that starts with "ads_" but not one that merely contains it.
    EXPECT_EQ(events.find("\"ads_"), std::string::npos);
    EXPECT_EQ(events.find("\"purchase_"), std::string::npos);
}

struct LongRunCase {
    const char* Name;
    std::uint64_t Seed;
    bool IsLateGame;
};

/// The player and the monkey take turns for a few minutes. scripts/long-run.sh makes it eight hours.
class LongRun : public Support::PlayTest, public testing::WithParamInterface<LongRunCase> {
protected:
    // Each case has its own fixed seed, so a failing case can be run again under the same one.
    LongRun() : PlayTest({.Seed = GetParam().Seed}) {}

    static int Minutes() {
        const char* minutes = std::getenv("MARIGOLD_LONG_RUN_MINUTES");
        return minutes != nullptr ? std::stoi(minutes) : 2;
    }

    static void ExpectHealthy(const Drive::Report& report) {
        EXPECT_EQ(report.Warnings, 0);
        EXPECT_EQ(report.Visitors.Spawned, report.Visitors.Returned + report.Visitors.Live);
        EXPECT_LT(report.Visitors.OldestSeconds, 600);
        // The casts give the list a single element type, without which it would not compile.
        for (const double balance : {report.Money, report.Reputation, static_cast<double>(report.Gems),
                                     static_cast<double>(report.TrustEmblems)}) {
            EXPECT_TRUE(balance >= 0 && std::isfinite(balance)) << balance;
        }
    }

    void ExpectCameraAndWindowsUsable() {
        Drive::Player::Hands hands(*this);
        constexpr std::pair<const char*, const char*> windows[] = {
            {"RoomListWindow", "Hud/BottomBar/Rooms"},    {"MissionsWindow", "Hud/BottomBar/Missions"},
            {"VisitorsWindow", "Hud/BottomBar/Visitors"}, {"StoreWindow", "Hud/BottomBar/Store"},
            {"SettingsWindow", "Hud/TopBar/Settings"},    {"CarsWindow", "Mall/Yard/Ground"},
            {"ManagersWindow", "Mall/Office/Ground"},     {"RoomWindow", "Mall/Cafe/Ground"}};
        for (const auto& [window, opener] : windows) {
            hands.Visit(window, Find(opener));
        }
        // All windows have to be gone before the drags, which are meant for the mall behind them.
        hands.CloseAll();

        const Engine::Vector3 before = Find("Camera").Position();
        Drag({243, 400}, {243, 600});
        const Engine::Vector3 between = Find("Camera").Position();
        Drag({243, 600}, {243, 400});
        // At the edge of its range the camera may be unable to follow one of the drags, but it can
        // then follow the opposite one. It is enough if either moves it.
        EXPECT_TRUE(between != before || between != Find("Camera").Position());
    }
};

TEST_P(LongRun, StaysHealthy) {
    // The save has to be in place before Ready starts the game from it.
    if (GetParam().IsLateGame) {
        PlantSave(Drive::LateGame());
    }
    Ready();

    double settledMemory = 0;
    Drive::Report report;
    // Stops after the first minute with a failure, so a run of hours does not go on with a broken
    // game.
    for (int minute = 1; minute <= Minutes() && !HasFailure(); ++minute) {
        SCOPED_TRACE(fmt::format("minute {}", minute));
        // Fifteen seconds for the monkey and forty-five for the player make up the minute.
        Drive::Monkey(*this, 15);
        Drive::Play(*this, 45);
        report = TakeReport();
        ExpectHealthy(report);
        // In the default run of two minutes, this happens once, after the second.
        if (minute % 10 == 0 || minute == Minutes()) {
            ExpectCameraAndWindowsUsable();
        }
        if (minute <= 60) {
            // Overwritten each minute of the first hour, so the value of minute 60 becomes the
            // yardstick. If that is 400 MB, later minutes must stay below 460. Runs of an hour or
            // less have no limit on memory.
            settledMemory = report.MemoryMb;
        } else {
            // Rooms that open later still add their furniture and their visitors.
            EXPECT_LT(report.MemoryMb, settledMemory * 1.15);
        }
    }
    fmt::print("{:.0f} s, {} rooms, {} visitors spawned, {} MB by the first hour and {} MB at the end\n",
               report.Seconds, report.OpenRooms.size(), report.Visitors.Spawned, settledMemory, report.MemoryMb);
}

INSTANTIATE_TEST_SUITE_P(PlayerAndMonkey, LongRun,
                         testing::Values(LongRunCase{"NewGame1", 1, false}, LongRunCase{"NewGame2", 2, false},
                                         LongRunCase{"LateGame3", 3, true}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
