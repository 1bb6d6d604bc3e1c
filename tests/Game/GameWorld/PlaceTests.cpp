/*
 * Checks how visitors are moved, posed, gathered, seated and queued, without rooms around them. At
 * puts an object at an x and z, Spawn brings a visitor, and Wait or Frames passes the time in
 * which it walks. A place takes a visitor by TryAddVisitor, or by TryLoadVisitor, which sets it in
 * its spot at once, and hands it on by an event. Record keeps such events as pairs of visitor and
 * flag, so comparing the whole list also shows that no hand-over came twice.
 */
#include "Engine/Core/Log.h"
#include "Engine/Drawing/MeshView.h"
#include "Engine/World/Animator.h"
#include "Game/Interaction/ActivityPlaces.h"
#include "Game/Interaction/GatheringPlaces.h"
#include "Game/Visitors/VisitorAnimation.h"
#include "Game/Visitors/VisitorQueue.h"
#include "Game/Ways/Ways.h"
#include "SmallWorld.h"
#include "Zelt/Settings/GameSettings.h"

namespace Game {
namespace {

using namespace Interaction;
using namespace Interaction::Gathering;
using Engine::Object;
using Places = SmallWorld;

TEST_F(Places, OnlyAWalkOrTurnThatIsFinishedIsAnnounced) {
    Visitor& visitor = Spawn();
    auto& movement = visitor.Movement();
    std::string heard;
    Listening += movement.Stopped.Subscribe([&] { heard += "stopped "; });
    Listening += movement.ActionCompleted.Subscribe([&] { heard += "turned "; });

    // Stop cuts off this walk and turn after three frames, so neither is announced.
    movement.Move({1, 0, 0});
    movement.Rotate(Engine::Yaw(90));
    Frames(3);
    movement.Stop();
    Wait(1);
    // Replaced before it is finished, so of these two walks just the second is announced. Move
    // takes the point to go to, not a distance: the end is (0, 6).
    movement.Move({1, 0, 0});
    movement.Move({0, 0, 6});
    Wait(3);
    movement.Rotate(Engine::Yaw(90));
    Wait(0.6);

    EXPECT_EQ(heard, "stopped turned ");
    EXPECT_TRUE(IsAt(visitor, At(0, 6)));
    EXPECT_NEAR(visitor.Owner().Forward().x, 1, 1e-4F);
}

TEST_F(Places, AFigureWalksSitsAndKeepsStillWhenTheSettingIsOff) {
    using namespace Visitors::Common;
    auto& settings = Root().Add<Zelt::Settings::GameSettings>();
    Root().Add<VisitorsAnimatorHandler>();
    Visitor& visitor = Spawn();
    Object& figure = visitor.Owner().AddChild("Figure");
    auto& view = figure.Add<Engine::MeshView>({.Model = "Models/People/Body", .IsMoving = true});
    auto& animator = figure.Add<Engine::Animator>({.Figure = view, .Controller = "Animations/Visitor"});
    visitor.Owner().Add<FullVisitorAnimation>({.Movement = visitor.Movement(), .Animator = animator});
    EXPECT_FALSE(animator.IsEnabled()) << "until the settings are loaded";
    settings.Init({});

    // The least and the most that the left foot reaches forwards, as a share of the leg, in the next second.
    const auto reach = [&] {
        const Engine::Mesh& mesh = Engine::Mesh::Of(view.Model(), {});
        // Starts the wrong way round, so the first sample replaces both ends.
        Engine::Vector2 range{1, -1};
        // Lets the change from the earlier pose die away before measuring.
        Wait(0.3);
        for (int frame = 0; frame < 60; ++frame) {
            std::vector<Engine::PartPose> parts(mesh.Parts().size());
            Engine::Pose pose(mesh, parts);
            view.Posing.Raise(pose);
            // A leg hanging straight down gives 0, one held out level in front gives 1.
            const float forwards = (pose["LeftLeg"].Rotation * Engine::Vector3{0, -1, 0}).z;
            range = {std::min(range.x, forwards), std::max(range.y, forwards)};
            Frame();
        }
        return glm::round(range * 2.0F) / 2.0F;
    };
    EXPECT_EQ(reach(), Engine::Vector2(0, 0));
    visitor.Movement().Move({0, 0, 19});
    EXPECT_EQ(reach(), Engine::Vector2(-0.5F, 0.5F));
    settings.Animations().Set(false);
    EXPECT_EQ(reach(), Engine::Vector2(0, 0));
    visitor.Movement().SetPosition(At(1, 1), false);
    EXPECT_EQ(reach(), Engine::Vector2(1, 1)) << "it sits all the same";
}

TEST_F(Places, AWayJoinsTheNextAtTheGivenPoint) {
    using Ways::Common::WayPoint;
    // Going by this point would add more than 30 units to the walk, far too much for the two
    // seconds below.
    auto& skipped = At(-15, 0).Add<WayPoint>(0);
    auto& joined = At(4, 0).Add<WayPoint>(1);
    auto& second = Root().Add<Ways::SingleWay>({.Points = {&skipped, &joined}});
    auto& first = Root().Add<Ways::SingleWay>(
        {.Points = {&At(2, 0).Add<WayPoint>(0)}, .NextWay = &second, .NextWayPoint = &joined});
    int arrivals = 0;
    Listening += second.VisitorFreed.Subscribe([&] { ++arrivals; });

    // No point given means the first of the way and is no problem, unlike the foreign point below.
    first.AddVisitor(Spawn(), nullptr);
    first.AddVisitor(Spawn(0, 1), &joined);
    Wait(2);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(Engine::Log::ProblemCount(), 1) << "a point of another way means the first, with a warning";
}

TEST_F(Places, EachGatheringPlaceReleasesWhereItShould) {
    const Object& target = At(10, 0, 90);
    const Object& topLeft = At(8, 1);
    const Object& bottomRight = At(12, -1);
    auto& square = Root().Add<SquareGatheringPlace>({target, topLeft, bottomRight});
    // The square reaches from x 8 to 12, so a walk from 0 ends at its near side, 8, while a
    // visitor already at 11 is released where it stands. The point is a circle of radius 0, which
    // has to be walked to its middle.
    const struct {
        const char* Name;
        Gathering::Common::IGatheringPlace& Place;
        float StartX;
        Engine::Vector2 EndX;
        bool IsAtOnce;
    } cases[] = {
        {"circle", Root().Add<CircleGatheringPlace>({target}), 0, {5, 5.4F}, false},
        {"point", Root().Add<CircleGatheringPlace>({target, 0}), 0, {10, 10}, false},
        {"square", square, 0, {8, 8.4F}, false},
        {"inside the square", square, 11, {11, 11}, true},
        {"random", Root().Add<RandomSquareGatheringPlace>({topLeft, bottomRight, target}), 0, {8, 12}, false},
        {"empty", Root().Add<Gathering::Common::EmptyGatheringPlace>(), 3, {3, 3}, true},
    };
    for (const auto& [name, place, startX, endX, isAtOnce] : cases) {
        SCOPED_TRACE(name);
        const auto& freed = Record(place.VisitorFreed);
        Visitor& visitor = Spawn(startX);
        EXPECT_TRUE(place.TryAddVisitor(visitor));
        // A release at once happens inside TryAddVisitor, so the count is back at 0 before a frame
        // has passed.
        EXPECT_EQ(place.VisitorCount(), isAtOnce ? 0 : 1);
        Wait(6);
        EXPECT_EQ(freed, (HandOvers{{&visitor, true}}));
        EXPECT_EQ(place.VisitorCount(), 0);
        EXPECT_GE(visitor.Owner().Position().x, endX.x);
        EXPECT_LE(visitor.Owner().Position().x, endX.y);
        visitor.Destroy();
    }
}

TEST_F(Places, WaitersGoOnWhenTheNextPlaceIsFreeOrAfterFiveSeconds) {
    struct : WithBusyFlag<> {
        using WithBusyFlag::SetBusy;
    } next;
    auto& place = Root().Add<WaitGatheringPlace>({Root().Add<Gathering::Common::EmptyGatheringPlace>(),
                                                  Root().Add<Gathering::Common::EmptyGatheringPlace>(), next});
    const auto& freed = Record(place.VisitorFreed);
    // Whoever goes makes the next place busy again, so one SetBusy(false) lets one waiter through,
    // not both.
    Listening += place.VisitorFreed.Subscribe([&] { next.SetBusy(true); });
    Visitor* visitors[] = {&Spawn(), &Spawn(), &Spawn()};

    for (Visitor* visitor : visitors) {
        place.TryAddVisitor(*visitor);
    }
    // The first went on within TryAddVisitor, since the next place was still free.
    EXPECT_EQ(place.VisitorCount(), 2);
    next.SetBusy(false);
    Wait(4.9);
    EXPECT_EQ(place.VisitorCount(), 1);
    // Makes 5.1 seconds since the third was added: it goes after five although the next place is
    // still busy.
    Wait(0.2);
    EXPECT_EQ(freed, (HandOvers{{visitors[0], true}, {visitors[1], true}, {visitors[2], true}}));
}

TEST_F(Places, ASeatIsLeftByItsExitUnlessItWasNeverReached) {
    const Object& seat = At(10, 1);
    const Object& exit = At(11, 0);
    const struct {
        const char* Name;
        bool IsInfinite;
        bool IsLoaded;
        double Seconds;
        bool IsSeated;
        bool LeavesByItself;
    } cases[] = {
        {"taken out on its way", false, false, 1, false, false},
        {"taken out while sitting", false, false, 6, true, false},
        {"rests to the end", false, false, 15, false, true},
        {"sits for good", true, false, 15, true, false},
        {"loaded", false, true, 0, true, false},
        {"loaded and rested", false, true, 10.2, false, true},
    };
    for (const auto& [name, isInfinite, isLoaded, seconds, isSeated, leavesByItself] : cases) {
        SCOPED_TRACE(name);
        // Equal ends fix the rest at ten seconds, so a loaded visitor is gone after 10.2, and one
        // that has to walk first after 15.
        auto& point = Root().Add<Rest::RestPoint>({At(10, 0).Add<GatheringPoint>(), seat, exit, isInfinite, {10, 10}});
        point.Init();
        const auto& left = Record(point.VisitorLeft);
        Visitor& visitor = Spawn();
        EXPECT_TRUE(isLoaded ? point.TryLoadVisitor(visitor) : point.TryAddVisitor(visitor));
        EXPECT_FALSE(point.TryAddVisitor(visitor) || point.TryLoadVisitor(visitor));
        Wait(seconds);
        EXPECT_EQ(IsAt(visitor, seat), isSeated);
        // Taking a seated visitor out also moves it to the exit, so the seat has to be checked
        // before this call.
        EXPECT_EQ(point.TryGetVisitor(), leavesByItself ? nullptr : &visitor);
        Wait(15);
        // The flag tells a visitor that left by itself from one that was taken; the further 15
        // seconds show that neither leaves twice.
        EXPECT_EQ(left, (HandOvers{{&visitor, leavesByItself}}));
        EXPECT_EQ(IsAt(visitor, exit), isSeated || leavesByItself);
        EXPECT_FALSE(point.IsBusy());
    }
}

TEST_F(Places, AWaitPlaceKeepsItsVisitorsUntilTheyAreTaken) {
    auto& point = At(3, 0).Add<Wait::WaitPoint>();
    auto& place = Root().Add<Wait::WaitPlace>({.Points = {&point}});
    const auto& left = Record(place.VisitorLeft);
    Visitor& visitor = Spawn();

    EXPECT_EQ(place.TryGetVisitor(), nullptr);
    EXPECT_TRUE(place.TryLoadVisitor(visitor));
    EXPECT_TRUE(IsAt(visitor, point.Owner()));
    Wait(5);
    // The place has one point, and its visitor has not left it in five seconds, so a second is
    // refused.
    EXPECT_FALSE(place.TryAddVisitor(Spawn()));
    EXPECT_EQ(place.TryGetVisitor(), &visitor);
    EXPECT_EQ(left, (HandOvers{{&visitor, false}}));
    EXPECT_FALSE(point.IsBusy());
}

TEST_F(Places, AVisitorAddedDuringAHandOverJoinsBehindTheOthers) {
    using namespace Visitors::Queue;
    std::vector<VisitorQueuePoint*> points;
    for (const float z : {0.0F, 1.0F, 2.0F}) {
        points.push_back(&At(5, z).Add<VisitorQueuePoint>());
    }
    auto& queue = Root().Add<VisitorQueue>({points});
    Visitor* visitors[] = {&Spawn(), &Spawn(), &Spawn(), &Spawn()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(queue.TryAddVisitor(*visitors[i]), i < 3);
    }
    Listening += queue.VisitorFreed.Subscribe([&](Visitor& served) {
        EXPECT_EQ(&served, visitors[0]);
        // By the time of the event the served visitor no longer counts, so there is room; the
        // newcomer must still end up last, on point 2.
        EXPECT_TRUE(queue.TryAddVisitor(*visitors[3]));
    });

    queue.ToFree();
    Wait(3);
    EXPECT_EQ(queue.VisitorCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // The queue moves up by one: visitors 1, 2 and 3 stand on points 0, 1 and 2.
        EXPECT_EQ(points[i]->Visitor(), visitors[i + 1]);
        EXPECT_TRUE(IsAt(*visitors[i + 1], points[i]->Owner()));
    }
}

} // namespace
} // namespace Game
