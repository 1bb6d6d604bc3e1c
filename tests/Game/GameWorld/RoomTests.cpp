/*
 * Builds rooms from layouts and checks what happens to the visitors sent through them: where they
 * queue, what they pay, when they are let go and how a building strings rooms into a trip. Add
 * turns a layout into a config, counters, contents, a room and its state, which the tests then
 * read and upgrade. TryAddVisitor sends a visitor in, passing time brings it through, and
 * VisitorFreed hands it back. Connect joins finished rooms into an interior, and the last tests
 * turn to the flow and the street that feed a building.
 */
#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/BuildingInterior.h"
#include "Game/GameWorld/Rooms/RoomContent.h"
#include "Game/GameWorld/Rooms/RoomKinds.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/Interaction/ActivityPlaces.h"
#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Visitors/VisitorQueue.h"
#include "Game/Ways/WayToBuilding.h"
#include "SmallWorld.h"
#include "Zelt/Initialization/Initializer.h"

#include <set>

namespace Game {
namespace {

using namespace Game::World::Rooms;
using namespace Game::World::Rooms::Content;
using Core::World::Rooms::RoomState;
using Core::World::Rooms::Service::ServicePlaceState;
using GameWorld::Rooms::CafeRoom;
using GameWorld::Rooms::EmptyRoom;
using GameWorld::Rooms::Common::Room;
using GameWorld::Service::ServicePlace;
using Interaction::Gathering::Common::EmptyGatheringPlace;

/// A service takes 4 seconds and a look at a content 1. Each content adds 10 to what a visitor pays.
struct Layout {
    /// The length of each queue, and the points of each content.
    std::vector<int> Queues;
    std::vector<int> Stands;
    // The least and the most contents a visitor means to use; a room with too few contents gives
    // it fewer.
    Engine::Vector2Int Visits{1, 1};
    /// The first content is the main group, the second the additional one.
    bool IsWaiting = false;
    // Goes to the room, its counters and its contents alike. At 0 they are unbought, and the room
    // is not free until something is upgraded.
    int Level = 1;
};

class Rooms : public SmallWorld {
protected:
    // Ids count from 1: for rooms in the order of creation, for counters and contents in that of
    // the layout. So GetItem(1) in the tests is a room's first counter or content. The state is
    // built from the config and therefore comes after the config has been filled.
    template <class Kind>
    Room& Add(const Layout& layout) {
        using Data::ImprovedBonusType;
        auto& config = _configs.emplace_back();
        config.Id = static_cast<int>(_configs.size());
        config.Improvement = {.Id = 1, .UpgradeLevelData = {.StartLevel = layout.Level, .MaximumLevel = 5}};
        config.Administrator = {.IsAvailable = true, .Experience = 100, .MaximumLevel = 5};
        const auto item = [&](std::size_t index, ImprovedBonusType type, double bonus) {
            return Data::Configs::ImprovedConfig{.Id = static_cast<int>(index) + 1,
                                                 .BonusType = type,
                                                 .Bonus = bonus,
                                                 .UpgradeLevelData = {.StartLevel = layout.Level, .MaximumLevel = 5}};
        };
        std::vector<ServicePlace*> counters;
        for (const int length : layout.Queues) {
            config.ServicePlaces.push_back(item(counters.size(), ImprovedBonusType::Time, 4));
            counters.push_back(&AddCounter(config.ServicePlaces.back().Id, length));
        }
        Places places;
        for (const int count : layout.Stands) {
            config.Content.push_back(item(places.size(), ImprovedBonusType::ServiceProfit, 10));
            places.push_back(&AddStands(config.Content.back().Id, count));
        }
        Room& room = Root().Add<Kind>({.Id = config.Id,
                                       .Improvement = Root().Add<Game::World::Rooms::Common::RoomImprovement>(),
                                       .ServiceGroup = Root().Add<GameWorld::Service::ServiceGroup>(
                                           {Root().Add<EmptyGatheringPlace>(), counters}),
                                       .Content = AddContent(layout, places),
                                       .Entrance = Root().Add<EmptyGatheringPlace>()});
        room.Init(_states.emplace_back(Core::World::Rooms::Data::RoomStateData{}, config));
        return room;
    }

    static GameWorld::BuildingInterior& Connect(std::vector<Room*> ordinary, std::vector<Room*> corridors) {
        auto& rooms = Root().Add<GameWorld::BuildingRooms>({std::move(ordinary)});
        // The handler is given the ordinary rooms alone, so a walk through a corridor is not
        // recorded as a visit.
        Root().Add<GameWorld::ServedVisitorsHandler>({rooms});
        return Root().Add<GameWorld::BuildingInterior>(
            {rooms, Root().Add<GameWorld::CorridorRooms>({std::move(corridors)})});
    }

    static int Queueing(const Room& room, int placeId) {
        return room.State().Service.TryGetItem(placeId)->VisitorCount;
    }

    /// How many times a visitor has left one of the stands.
    int Looks = 0;

private:
    static ServicePlace& AddCounter(int id, int length) {
        using namespace Visitors::Queue;
        std::vector<VisitorQueuePoint*> points;
        while (std::ssize(points) < length) {
            points.push_back(&At(0, static_cast<float>(points.size())).Add<VisitorQueuePoint>());
        }
        return Root().Add<ServicePlace>({.Id = id, .Queue = Root().Add<VisitorQueue>({points})});
    }

    // A count of 0 gives a place without points, which no visitor can use but which still adds to
    // the price.
    Interaction::Common::IInteractionPlace& AddStands(int id, int count) {
        using namespace Interaction::Inspection;
        InspectionPlace::Setup setup{.Id = id, .PlaceCount = count};
        while (std::ssize(setup.InteractionPoints) < count) {
            setup.InteractionPoints.push_back(&At(0, 0).Add<InspectionPoint>({.InspectionTime = {1, 1}}));
        }
        auto& place = Root().Add<InspectionPlace>(setup);
        Listening += place.VisitorLeft.Subscribe([this] { ++Looks; });
        return place;
    }

    // A waiting content takes the first two places by index, unchecked, so its layout needs at
    // least two stands.
    static RoomContent& AddContent(const Layout& layout, const Places& places) {
        if (!layout.IsWaiting) {
            return Root().Add<StandartRoomContent>({places, layout.Visits});
        }
        return Root().Add<WaitingRoomContent>({places, Root().Add<RoomContentGroup>({Places{places[0]}}),
                                               Root().Add<RoomContentGroup>({Places{places[1]}})});
    }

    // Deques leave their elements where they are when they grow at the end, so a later Add does
    // not move the state or config of an earlier room.
    std::deque<Data::Configs::RoomConfig> _configs;
    std::deque<RoomState> _states;
};

TEST_F(Rooms, EachKindChargesTrainsAndRecordsInItsOwnWay) {
    const Layout both{.Queues = {2}, .Stands = {2}};
    Room& linked = Add<CafeRoom>(both);
    // The spawned visitor is of kind 1: a link to 1 earns 5 more, while the link to 2 below
    // changes nothing.
    linked.State().LinkedVisitorId.SetValue(1);
    Room& linkedToOthers = Add<ShopRoom>(both);
    linkedToOthers.State().LinkedVisitorId.SetValue(2);
    auto& kind = *Building.Visitors.GetItem(1);
    kind.LoyaltyLevel.Level.Set(5);
    const double price = 10 * (1 + kind.TotalBonus.Value());
    ASSERT_GT(price, 10);
    // A rest room records the visit but charges nothing, and a queue room does neither. A cafe
    // with no seat still charges in full.
    const struct {
        const char* Name;
        GameWorld::Rooms::Common::Room& Room;
        double Money;
        int Reputation;
        bool IsVisit;
    } cases[] = {
        {"cafe", Add<CafeRoom>(both), price, 1, true},
        {"cafe linked to the kind", linked, price + 5, 1, true},
        {"cafe without a seat", Add<CafeRoom>({.Queues = {2}, .Stands = {0}}), price, 1, true},
        {"shop", linkedToOthers, price, 1, true},
        {"rest room", Add<RestRoom>(both), 0, 0, true},
        {"queue room", Add<QueueRoom>({.Queues = {2}}), 0, 0, false},
    };
    for (const auto& [name, room, money, reputation, isVisit] : cases) {
        SCOPED_TRACE(name);
        Root().Add<GameWorld::ServedVisitorsHandler>({Root().Add<GameWorld::BuildingRooms>({.Rooms = {&room}})});
        Currency.Money.Set(0);
        Currency.Reputation.Set(0);
        const auto& entered = Record(room.VisitorEntered);
        const auto& freed = Record(room.VisitorFreed);
        Visitor& visitor = Spawn();
        ASSERT_TRUE(room.TryAddVisitor(visitor));
        Wait(8);
        EXPECT_EQ(entered, (HandOvers{{&visitor, true}}));
        EXPECT_EQ(freed, entered);
        EXPECT_DOUBLE_EQ(Currency.Money.Value(), money);
        EXPECT_EQ(Currency.Reputation.Value(), reputation);
        EXPECT_EQ(room.State().Administrator.Experience.LevelProgress.Current(), isVisit ? 1 : 0);
        EXPECT_EQ(visitor.Info.VisitedRooms.Contains(room.Id()), isVisit);
    }
    EXPECT_FALSE(Add<EmptyRoom>(both).TryAddVisitor(Spawn()));
}

TEST_F(Rooms, ARoomIsFreeOnceItsFirstStageHasBeenBought) {
    const Layout unbought{.Queues = {1}, .Stands = {1}, .Level = 0};
    Room& cafe = Add<CafeRoom>(unbought);
    Room& shop = Add<ShopRoom>(unbought);
    EXPECT_FALSE(cafe.IsFree() || shop.IsFree());
    // What makes a room free differs: a counter for the cafe, a content for the shop, whose till
    // stays unbought.
    cafe.State().Service.GetItem(1)->Upgrade.Upgrade();
    shop.State().Content.GetItem(1)->Upgrade.Upgrade();
    EXPECT_TRUE(cafe.TryAddVisitor(Spawn()) && shop.TryAddVisitor(Spawn()));
    EXPECT_FALSE(cafe.IsFree() || shop.IsFree());

    const auto& freed = Record(shop.VisitorFreed);
    // Too short for the cafe's four seconds of service, so the cafe has earned nothing yet either.
    Wait(2);
    EXPECT_EQ(freed.size(), 1U) << "a shop without a till lets its visitor go unpaid";
    EXPECT_EQ(Currency.Money.Value(), 0);
}

TEST_F(Rooms, VisitorsTakeTheShortestQueueAndLeaveIfThatIsFull) {
    Room& cafe = Add<CafeRoom>({.Queues = {2, 4}});
    const auto& freed = Record(cafe.VisitorFreed);
    // Ties go to the first queue: 1 and 1 become 2 and 1. At 2 and 2 the first is chosen again but
    // is full, so the fifth visitor leaves, though the second queue has two places left.
    for (const auto& expected : {std::pair{1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 2}}) {
        EXPECT_TRUE(cafe.TryAddVisitor(Spawn()));
        EXPECT_EQ(std::pair(Queueing(cafe, 1), Queueing(cafe, 2)), expected);
    }
    EXPECT_EQ(freed.size(), 1U);
}

TEST_F(Rooms, ARestoredServiceRunsOnAndInstantServiceEndsOne) {
    Room& cafe = Add<CafeRoom>({.Queues = {4}});
    // One of the four seconds is left, and loading the visitors must not start the service afresh.
    cafe.State().Service.GetItem(1)->Timer.Start(4, 1);
    for (int i = 0; i < 4; ++i) {
        cafe.ServiceGroup().TryLoadVisitor(Spawn());
    }
    Wait(1.1);
    EXPECT_EQ(Queueing(cafe, 1), 3);
    // Makes 4.1 seconds in all: the second service began after one and ends after five, so nobody
    // else has gone.
    Wait(3);
    EXPECT_EQ(Queueing(cafe, 1), 3);
    ServicePlaceState::SetInstantService(true);
    EXPECT_EQ(Queueing(cafe, 1), 2);
    Wait(2.2);
    EXPECT_EQ(Queueing(cafe, 1), 0);
}

TEST_F(Rooms, AVisitorUsesAsManyPlacesAsItMeansToAndCan) {
    // Two contents allow three looks, since a visitor can come back to one after using the other.
    // With a single content it cannot, and three intended visits become one.
    const struct {
        Layout Room;
        std::set<int> Looks;
    } cases[] = {
        {{.Stands = {1, 1}}, {1}},
        {{.Stands = {1, 1}, .Visits = {1, 3}}, {1, 2, 3}},
        {{.Stands = {1}, .Visits = {3, 3}}, {1}},
        {{.Stands = {1, 1}, .IsWaiting = true}, {1, 2}},
    };
    for (const auto& [layout, expected] : cases) {
        Room& room = Add<RestRoom>(layout);
        const auto& freed = Record(room.VisitorFreed);
        Visitor& visitor = Spawn();
        std::set<int> looks;
        // The number of looks can differ from trip to trip, so one trip proves little. Were three
        // outcomes equally likely, 25 trips would miss a given one about once in 25,000 runs.
        for (std::size_t trip = 1; trip <= 25; ++trip) {
            ASSERT_TRUE(room.TryAddVisitor(visitor));
            EXPECT_EQ(room.State().Content.VisitorCount, 1);
            ASSERT_TRUE(WaitUntil([&] { return freed.size() == trip; }));
            EXPECT_EQ(room.State().Content.VisitorCount, 0);
            looks.insert(std::exchange(Looks, 0));
        }
        EXPECT_EQ(looks, expected);
    }
}

TEST_F(Rooms, AWaitingContentTakesBackAsManySavedVisitorsAsFit) {
    RoomContent& content = Add<RestRoom>({.Stands = {1, 8}, .IsWaiting = true}).Content();
    // One point in the main group and eight in the additional one: nine visitors fit, the tenth is
    // refused.
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(content.TryLoadVisitor(Spawn()));
    }
    EXPECT_FALSE(content.TryLoadVisitor(Spawn()));
}

TEST_F(Rooms, ATripHasAtMostTwoRoomsAndNoTwoCorridorsInARow) {
    const struct {
        int OrdinaryRooms;
        std::string Trip;
    } cases[] = {{3, "RR"}, {1, "RC"}, {0, "C"}};
    // With three open rooms the trip ends after two. With one, a corridor follows it; with none,
    // the trip ends after one corridor although there are two.
    for (const auto& [count, expected] : cases) {
        std::string trip;
        const auto add = [&](char letter) {
            Room& room = Add<RestRoom>({.Stands = {1}});
            Listening += room.VisitorEntered.Subscribe([&trip, letter] { trip += letter; });
            return &room;
        };
        // This room is closed: its content gets bought, but the room itself stays at level 0. A
        // trip that chose it would lack a letter.
        std::vector<Room*> ordinary{&Add<RestRoom>({.Stands = {1}, .Level = 0})};
        ordinary.front()->State().Content.GetItem(1)->Upgrade.Upgrade();
        while (std::ssize(ordinary) <= count) {
            ordinary.push_back(add('R'));
        }
        auto& interior = Connect(ordinary, {add('C'), add('C')});
        const auto& freed = Record(interior.VisitorFreed);
        Visitor& visitor = Spawn();
        EXPECT_TRUE(interior.TryAddVisitor(visitor));
        Wait(10);
        EXPECT_EQ(trip, expected);
        EXPECT_EQ(freed, (HandOvers{{&visitor, false}}));
        EXPECT_EQ(visitor.Info.VisitedRooms.IsFull(), count >= 2) << "corridors are not recorded";
    }
}

TEST_F(Rooms, QueueRoomsThatRefuseAtOnceAreNotTriedWithoutEnd) {
    // Without queues these rooms take the visitor and free it within the same call, so an interior
    // that went on trying them would never return.
    auto& interior = Connect({&Add<QueueRoom>({}), &Add<QueueRoom>({})}, {&Add<QueueRoom>({})});
    const auto& freed = Record(interior.VisitorFreed);
    EXPECT_TRUE(interior.TryAddVisitor(Spawn()));
    EXPECT_EQ(freed.size(), 1U);
}

TEST_F(Rooms, ACorridorOpensWithItsRoomButGainsNoLevel) {
    for (const int corridorLevel : {0, 1}) {
        for (const int roomLevel : {0, 1}) {
            Room& corridor = Add<RestRoom>({.Level = corridorLevel});
            Room& room = Add<RestRoom>({.Level = roomLevel});
            // At Init an open room opens its corridor: levels 0 and 1 become 1 and 1. The room's
            // upgrade to 2 then leaves the corridor at 1.
            Root().Add<GameWorld::CorridorOpener>({corridor, room}).Init();
            EXPECT_EQ(corridor.State().IsOpen(), corridorLevel + roomLevel > 0);
            room.State().Improvement.Upgrade.Upgrade();
            EXPECT_EQ(corridor.State().Improvement.Upgrade.Level.Value(), 1);
        }
    }
}

TEST_F(Rooms, TheFlowIsRefreshedWhenARoomOpensOrIsLeft) {
    Room& cafe = Add<CafeRoom>({.Queues = {3}});
    Room& later = Add<RestRoom>({.Stands = {2}, .Level = 0});
    later.State().Content.GetItem(1)->Upgrade.Upgrade();
    const auto& flow =
        Root().Add<Visitors::VisitorFlow>({Root().Add<GameWorld::Building>({.TotalRooms = {&cafe, &later}})});
    cafe.TryAddVisitor(Spawn());
    cafe.TryAddVisitor(Spawn());
    EXPECT_EQ(flow.Value(), 3);
    later.State().Improvement.Upgrade.Upgrade();
    EXPECT_EQ(flow.Value(), 5);
    // One service of four seconds is over and the next would last until eight, so one visitor has
    // left.
    Wait(5);
    EXPECT_EQ(flow.Value(), 4);
}

TEST_F(Rooms, TheStreetSendsVisitorsByTheFlowAndTheRefusedWalkOnPast) {
    const auto way = [](std::initializer_list<float> xs) {
        std::vector<Ways::Common::WayPoint*> points;
        for (const float x : xs) {
            points.push_back(&At(x, 0).Add<Ways::Common::WayPoint>(static_cast<int>(points.size())));
        }
        return std::vector<Ways::Common::Way*>{&Root().Add<Ways::SingleWay>({points})};
    };
    // An interior without rooms refuses everybody, so a visitor comes in from one side and goes
    // out by the other.
    auto& street = Root().Add<Ways::WayToBuilding>({Connect({}, {}), way({-4, 0}), way({4, 0}), way({-4}), way({4})});
    for (int trip = 0; trip < 6; ++trip) {
        Visitor& visitor = Spawn();
        // The exchange leaves the flag set, so the next trip also checks that Spawn hands out a
        // visitor with it cleared.
        EXPECT_FALSE(std::exchange(visitor.Info.IsCorridorVisited, true));
        street.AddVisitor(visitor);
        const float start = visitor.Owner().Position().x;
        Wait(3.5);
        EXPECT_FALSE(visitor.Owner().IsActive());
        EXPECT_EQ(visitor.Owner().Position().x, -start);
    }

    Zelt::Common::Values::IntValue flow;
    auto& creator = Root().Add<Visitors::VisitorCreator>({{Template}, Pool});
    Root().Add<Visitors::VisitorSender>({flow, street, creator});
    Root().Add<Zelt::Initialization::Initializer>({.Immediate = {&creator}}).Init();
    // Between its limits the rate is in proportion, 28 for a flow of 60. So 21 would give 9.8 and
    // is raised to 10, while 5000 would give 2333 and is held at 360.
    for (const auto& [value, perMinute] : {std::pair{0, 10}, {21, 10}, {60, 28}, {120, 56}, {5000, 360}}) {
        flow.Set(value);
        const int before = Pool.SpawnedCount();
        Wait(60);
        EXPECT_NEAR(Pool.SpawnedCount() - before, perMinute, 1 + perMinute * 0.1) << value;
    }
}

} // namespace
} // namespace Game
