/*
 * Watches the mall's visitors over time and compares the objects in the scene with the saved
 * state. Soak leaves a late-game mall to itself in three variants and checks every minute that no
 * visitor is lost or off the walkable ground. The remaining tests cover a restart with people
 * inside, saved counts that are too high, a tap that shortens a service, and the seed's hold on
 * the outcome.
 */
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Storage/Files.h"
#include "Engine/World/Particles.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/Rooms/RoomContent.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Visitors/Visitor.h"
#include "Support/PlayTest.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>
#include <tuple>

namespace {

using Game::Core::World::Rooms::Service::ServicePlaceState;
using Game::GameWorld::Rooms::Common::Room;
using Game::Interaction::Common::EmptyInteractionPlace;
using Game::Interaction::Common::InteractionPlace;

constexpr int CafeId = 2;

// Finds the building anew on each call, so it can also be used after a restart, when the scene has
// been built again.
const Game::GameWorld::Building& Rooms() {
    return *Drive::Driver::Find("Mall").Find<Game::GameWorld::Building>();
}

struct SoakCase {
    const char* Name;
    bool IsServiceInstant;
    bool IsOnlyCafeOpen;
};

/// A few minutes of the mall left to itself. scripts/soak.sh makes it two hours.
class Soak : public Support::PlayTest, public testing::WithParamInterface<SoakCase> {
protected:
    static int Minutes() {
        const char* minutes = std::getenv("MARIGOLD_SOAK_MINUTES");
        // stoi throws if the variable holds no number, so a mistyped length fails the test instead
        // of running the default.
        return minutes != nullptr ? std::stoi(minutes) : 3;
    }

    // Enters the places of the open rooms in Unused and strikes each one out at its first use, so
    // what is left was never visited. It must run after the game is ready, and it does not see
    // rooms that open later.
    void WatchPlaces() {
        const auto watch = [this](const std::string& path, const Game::Delegates::VisitorLeft& used) {
            Unused.insert(path);
            _watching += used.Subscribe([this, path] { Unused.erase(path); });
        };
        for (const Room* room : Rooms()) {
            if (!room->State().IsOpen()) {
                continue;
            }
            for (const auto* place : room->ServiceGroup()) {
                watch(place->Owner().Path(), place->Serviced);
            }
            for (const auto* place : room->Owner().FindAll<InteractionPlace>()) {
                // dynamic_cast gives null for a place of another type, so this leaves out only the
                // EmptyInteractionPlace ones.
                if (place->IsOpen() && dynamic_cast<const EmptyInteractionPlace*>(place) == nullptr) {
                    watch(place->Owner().Path(), place->VisitorLeft);
                }
            }
        }
    }

    static void ExpectNobodyInTheFurniture() {
        const Engine::NavMesh& ground = Find("Mall/Street").Find<Engine::NavSurface>()->Mesh();
        for (const auto* agent : Find("Mall/Visitors").FindAll<Engine::NavAgent>()) {
            const Engine::Vector3 at = agent->Owner().Position();
            // Visitors whose agent is switched off, as it is for those seated in a room, are
            // exempt: they may be where nobody can walk.
            EXPECT_TRUE(!agent->IsActiveAndEnabled() || ground.Contains(at)) << at.x << ", " << at.z;
        }
    }

    std::set<std::string> Unused;

private:
    // Members are destroyed in reverse order, so the subscriptions go before the set that their
    // callbacks write to.
    Engine::Subscription _watching;
};

TEST_P(Soak, NobodyIsLostOrStranded) {
    auto save = Drive::LateGame();
    if (GetParam().IsOnlyCafeOpen) {
        std::erase_if(save.World.Building.Rooms.Content, [](const auto& room) { return room.Id != CafeId; });
    }
    ReadyFrom(save);
    // Set in every case, also to false, because the setting is static and could otherwise carry
    // over from one case to the next.
    ServicePlaceState::SetInstantService(GetParam().IsServiceInstant);
    WatchPlaces();

    Drive::VisitorsReport visitors;
    int most = 0;
    double oldest = 0;
    for (int minute = 0; minute < Minutes(); ++minute) {
        Wait(60);
        visitors = TakeReport().Visitors;
        // Whoever has spawned has either returned or is still there: with 300 spawned and 80
        // returned, 220 must be live.
        ASSERT_EQ(visitors.Spawned, visitors.Returned + visitors.Live);
        ExpectNobodyInTheFurniture();
        most = std::max(most, visitors.Live);
        oldest = std::max(oldest, visitors.OldestSeconds);
    }
    fmt::print("{} spawned, {} live, at most {}, the oldest {} s\n", visitors.Spawned, visitors.Live, most, oldest);

    EXPECT_GT(visitors.Returned, 0);
    EXPECT_LT(oldest, 600);
    // Without a minimum crowd, a mall that hardly anyone enters would pass the other checks.
    EXPECT_GE(most, GetParam().IsOnlyCafeOpen ? 10 : 200);
    // In a short run a place may stay unused by chance, so this counts only from two hours on.
    if (Minutes() >= 120) {
        EXPECT_THAT(Unused, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Mall, Soak,
                         testing::Values(SoakCase{"Full", false, false}, SoakCase{"InstantService", true, false},
                                         SoakCase{"OneRoom", false, true}),
                         [](const auto& info) { return info.param.Name; });

using Mall = Support::PlayTest;

TEST_F(Mall, ARestartPutsQueuesAndSeatedVisitorsBack) {
    // Keyed by path, so that the counts can be compared across a restart, which replaces the
    // objects. A service place has its queue under its own path, and a room the visitors in its
    // content.
    const auto counts = [] {
        std::map<std::string, int> byPath;
        for (const Room* room : Rooms()) {
            for (const auto* place : room->ServiceGroup()) {
                byPath[place->Owner().Path()] = place->VisitorCount();
            }
            byPath[room->Owner().Path()] = room->Content().VisitorCount();
        }
        return byPath;
    };
    ReadyFrom(Drive::LateGame());
    Wait(75);
    const auto before = counts();
    // With an empty café, the comparison of seated visitors at the end would prove nothing.
    ASSERT_GT(before.at("Mall/Cafe"), 0);
    Quit();

    Restart();
    std::map<std::string, int> after;
    int seated = 0;
    // Subscribed between Restart and Ready, to catch the first frame that has visitors, before
    // they move on. A count taken after Ready could already differ. Once the map is filled, later
    // frames leave it alone.
    const auto starting = Engine::FrameSteps::Current().Layout.Subscribe([&] {
        if (after.empty() && TakeReport().Visitors.Live > 0) {
            after = counts();
            for (const auto* visitor : Find("Mall/Visitors").FindAll<Game::Visitor>()) {
                // The condition adds one for each visitor who has been to the café and whose agent
                // is switched off, which is how a seated visitor is told from a walking one.
                seated += visitor->Info.VisitedRooms.Contains(CafeId) && !visitor->Movement().Agent().IsEnabled();
            }
        }
    });
    Ready();
    EXPECT_EQ(after, before);
    EXPECT_EQ(seated, before.at("Mall/Cafe"));
}

TEST_F(Mall, SavedCountsAreCutToWhatFits) {
    auto save = Drive::LateGame();
    for (auto& room : save.World.Building.Rooms.Content) {
        // Far more than fits. Only the first place of each room is bought, so only that one may
        // keep a queue, and the café itself is closed.
        room.Content.VisitorCount = 1000;
        for (auto& place : room.Service.Content) {
            place.VisitorCount = 1000;
            place.Improved.Upgrade.Level = place.Id == 1 ? 1 : 0;
        }
        room.Improvement.Upgrade.Level = room.Id == CafeId ? 0 : 1;
    }
    ReadyFrom(save);

    for (const Room* room : Rooms()) {
        SCOPED_TRACE(room->Owner().Name());
        // The cut has to reach the saved state as well as the scene, or the two would disagree
        // from the start.
        EXPECT_EQ(room->State().Content.VisitorCount, room->Content().VisitorCount());
        for (const auto& place : room->State().Service) {
            EXPECT_EQ(place.VisitorCount, room->ServiceGroup().GetServicePlace(place.Id)->VisitorCount());
            EXPECT_EQ(place.VisitorCount > 0, place.Id == 1);
        }
    }
    EXPECT_EQ(Rooms().TryGetRoomById(CafeId)->Content().VisitorCount(), 0);
    EXPECT_FALSE(Find("Mall/Cafe/Interior").IsActive());
    // Opening the café swaps the construction site for the interior at once, without waiting for a
    // frame.
    Rooms().TryGetRoomById(CafeId)->State().Improvement.Upgrade.Upgrade();
    EXPECT_TRUE(Find("Mall/Cafe/Interior").IsActive());
    EXPECT_FALSE(Find("Mall/Cafe/Construction").IsActive());
}

TEST_F(Mall, ATapOnTheRingHurriesAServiceThatEndsInCoins) {
    ReadyFrom(Drive::LateGame());
    const Engine::Object& ring = Find("Mall/Cafe/Interior/Counter1/Ring");
    const auto& coins = *Find("Mall/Cafe/Interior/Counter1/Coins").Find<Engine::ParticleSystem>();
    const auto& timer = Rooms().TryGetRoomById(CafeId)->ServiceGroup().GetServicePlace(1)->Timer();
    ASSERT_TRUE(WaitUntil([&] { return ring.IsActive(); }, 120));

    // The moment at which the service would end if left alone. With the clock at 100 and 4 seconds
    // left, it is 104, and after the tap the ring should go out near 103.
    const double due = Engine::Clock::Current().Seconds() + timer.LeftTime();
    Tap(ring);
    // The coins belong to the end of the service and not to the tap.
    EXPECT_FALSE(coins.IsPlaying());
    ASSERT_TRUE(WaitUntil([&] { return !ring.IsActive(); }));
    EXPECT_NEAR(Engine::Clock::Current().Seconds(), due - 1, 0.15);
    EXPECT_TRUE(coins.IsPlaying());
}

TEST(MallChance, TheSeedDecidesTheSave) {
    const auto play = [](std::uint64_t seed) {
        // Declared before the driver and so destroyed after it, which keeps the folder there for
        // as long as the game exists.
        const Support::TemporaryFolder folder;
        Drive::Driver game({.DataFolder = folder.Path(), .Seed = seed});
        Drive::Driver::PlantSave(Drive::LateGame());
        game.Ready();
        game.Wait(60);
        // The save is read only after the game has quit, and its whole content is compared along
        // with the figures of the report.
        game.Quit();
        // Any one of these figures may come out the same for two seeds by chance.
        const auto report = game.TakeReport();
        return std::pair(Engine::ReadFile(folder / "saved.data.zelt").value(),
                         std::tuple(report.Reputation, report.Money, report.Visitors.Spawned, report.Visitors.Live));
    };
    const auto first = play(7);
    EXPECT_TRUE(play(7) == first);
    EXPECT_FALSE(play(8) == first);
}

} // namespace
