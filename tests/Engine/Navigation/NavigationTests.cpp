/*
 * Checks that walkers find their way over a walled floor without touching the wall or each other's
 * progress, and that pooled objects are used again. The navigation tests share one surface, built
 * on the run's root, and add agents to it. They set destinations, let frames pass and compare
 * positions, arrivals and logged problems. The pool test stands apart and makes a run of its own.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/World/ObjectPool.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Engine;

/// A 20 m square, split at x = 0 by a thin wall with a doorway at z = 5, and an island that nothing leads to.
class Navigation : public testing::Test, public Support::TestRun {
protected:
    NavAgent& AgentAt(Vector3 position, float speed = 2) {
        Object& object = Root().AddChild("Walker");
        object.SetPosition(position);
        return object.Add<NavAgent>({.Surface = Surface, .Speed = speed});
    }

    // The wall pieces run from z = -10 to 4.4 and from 5.6 to 10, which leaves a doorway 1.2 wide.
    // The second piece is given lengthwise along x and turned, so rotated obstacles are covered
    // too. The island starts at x = 13, 3 beyond the edge of the square. Root() can be called here
    // because the base classes are built before the members.
    NavSurface& Surface = Root().Add<NavSurface>({
        .Floors = {{.Size = {20, 20}}, {.Center = {15, 0, 0}, .Size = {4, 4}}},
        .Obstacles = {{.Center = {0, 0, -2.8F}, .Size = {0.05F, 14.4F}},
                      {.Center = {0, 0, 7.8F}, .Size = {4.4F, 0.05F}, .Rotation = Yaw(90)}},
    });
};

TEST_F(Navigation, TheMeshKnowsWhatCanBeReached) {
    const struct {
        Vector3 Point;
        bool IsOnMesh;
        bool IsConnected;
    } cases[] = {
        {{5, 0, -5}, true, true}, {{0, 0, 5}, true, true},   {{0, 0, 0}, false, true},
        {{0, 0, 8}, false, true}, {{15, 0, 0}, true, false}, {{40, 0, 0}, false, false},
    };
    for (const auto& [point, isOnMesh, isConnected] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.z);
        std::vector<Vector3> corners;
        EXPECT_EQ(Surface.Mesh().Contains(point), isOnMesh);
        // A point inside the wall is off the mesh and can still be walked to, while the island is
        // on the mesh and cannot.
        EXPECT_EQ(Surface.Mesh().FindPath({-5, 0, -5}, point, corners), isConnected);
        // The path ends at the very point asked for, even when nothing leads there.
        EXPECT_EQ(corners.back(), point);
    }
    // The obstacle covers the whole floor, and a mesh with nothing to walk on is refused.
    EXPECT_THROW(NavMesh({{.Size = {2, 2}}}, {{.Size = {3, 3}}}), Error);
}

TEST_F(Navigation, TwoCrowdsPassEachOtherInADoorwayWithoutTouchingTheWall) {
    std::vector<std::pair<NavAgent*, Vector3>> walks;
    for (int i = 0; i < 80; ++i) {
        // Even walkers start at x = -5 and odd ones at 5, spread from z = -8 to 7.8. Each heads
        // for the other side, so 40 share each goal and all 80 need the one doorway.
        const Vector3 start{i % 2 == 0 ? -5 : 5, 0, -8 + 0.2F * static_cast<float>(i)};
        const Vector3 goal{-start.x, 0, 0};
        walks.emplace_back(&AgentAt(start, 1.5F + 0.02F * static_cast<float>(i)), goal).first->SetDestination(goal);
    }
    int framesAtTheWall = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
            for (const auto& [agent, goal] : walks) {
                const Vector3 at = agent->Owner().Position();
                // Counts a walker in the plane of the wall when it is more than 0.5 from the
                // doorway's middle, which is 0.1 short of the doorway's edge at 0.6. The count is
                // taken while waiting, since the final positions would not show it.
                framesAtTheWall += std::abs(at.x) < 0.1F && std::abs(at.z - 5) > 0.5F ? 1 : 0;
            }
            return std::ranges::none_of(walks, [](const auto& walk) { return walk.first->IsWalking(); });
        },
        16));
    EXPECT_EQ(framesAtTheWall, 0);
    for (const auto& [agent, goal] : walks) {
        // The comparison is exact: a walker ends on its goal and is not pushed off by the others
        // who share it.
        EXPECT_EQ(agent->Owner().Position(), goal);
    }
    EXPECT_EQ(Log::ProblemCount(), 0);
}

TEST_F(Navigation, AWalkerStepsRoundABystanderAndLosesNoTime) {
    const Vector3 inTheWay{5, 0, 0};
    AgentAt(inTheWay);
    NavAgent& walker = AgentAt({5, 0, 4});
    walker.SetDestination({5, 0, -4});
    float nearest = 9;
    // The straight way is 8 long and takes 4 seconds at speed 2, which is 240 frames at 60 a
    // second. One more frame is all that the detour may cost.
    for (int frame = 0; frame < 241; ++frame) {
        Frame();
        nearest = std::min(nearest, glm::distance(walker.Owner().Position(), inTheWay));
    }
    EXPECT_GT(nearest, 0.45F);
    EXPECT_FALSE(walker.IsWalking());
    // It ends up facing the way it walked, with no trace of the sidestep.
    EXPECT_NEAR(walker.Owner().Forward().z, -1, 1e-4F);
}

TEST_F(Navigation, OnlyAWalkThatIsFinishedArrives) {
    NavAgent& walker = AgentAt({5, 0, 0});
    int arrivals = 0;
    const Subscription counting = walker.Arrived.Subscribe([&] { ++arrivals; });

    walker.SetDestination({6, 0, 0});
    walker.Stop();
    walker.SetDestination({6, 0, 0});
    walker.SetEnabled(false);
    // Long enough for a walk of 1 at speed 2, so an arrival after Stop() or after disabling would
    // show up.
    Wait(2);
    EXPECT_EQ(arrivals, 0);

    walker.SetEnabled(true);
    walker.SetDestination({6, 0, 0});
    // Replaces the walk just begun, which therefore does not count as an arrival.
    walker.SetDestination({15, 0, 0});
    Wait(8);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(walker.Owner().Position(), Vector3(15, 0, 0));
    EXPECT_EQ(Log::ProblemCount(), 1) << "the island is reached, but with a warning";
}

TEST(ObjectPool, HandsOutAgainWhatWasReturnedOfTheSameTemplate) {
    Support::TestRun run;
    auto& pool = run.Root().AddChild("Pool").Add<ObjectPool>();
    const ObjectTemplate cat{"Cat", [](Object&) {}};
    const ObjectTemplate dog{"Dog", [](Object&) {}};

    Object& first = pool.Spawn(cat, {1, 0, 0});
    pool.Return(first);
    EXPECT_FALSE(first.IsActive());
    // An object that is already back cannot be returned again, or it could be handed out twice.
    EXPECT_THROW(pool.Return(first), Error);
    // The returned cat is waiting, but another template must not get it.
    EXPECT_EQ(pool.Spawn(dog, {}).Name(), "Dog");
    run.Wait(2);
    EXPECT_EQ(&pool.Spawn(cat, {2, 0, 0}), &first);
    EXPECT_TRUE(first.IsActiveInHierarchy());
    EXPECT_EQ(first.Position().x, 2);

    // Counts the calls, cat, dog and cat, although only two objects exist. The refused return is
    // not counted either.
    EXPECT_EQ(pool.SpawnedCount(), 3);
    EXPECT_EQ(pool.ReturnedCount(), 1);
    // 2 seconds have passed since the dog was spawned, and the tolerance allows for about one
    // frame.
    EXPECT_NEAR(pool.OldestSeconds(), 2, 0.02);
}

} // namespace
