/*
 * Checks coroutine waits, tweens and file times by passing game time by hand and looking at what
 * has changed. The fixture's small routines add to Count as they resume, so its value shows how
 * far a routine got. Routines and tweens are both started on an owner object, which bounds their
 * life, and they advance as the tests pass frames.
 */
#include "Engine/Core/Error.h"
#include "Engine/Timing/Routine.h"
#include "Engine/Timing/Tween.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Timing : testing::Test, Support::TestRun {
    JobHandle Play(Tween tween) { return TweenPlayer::Current().Play(Owner, std::move(tween)); }

    Routine CountEvery(double seconds) {
        while (true) {
            co_await Seconds(seconds);
            ++Count;
        }
    }

    static Task<int> Later(int value) {
        co_await NextFrame();
        if (value < 0) {
            throw Error("negative");
        }
        co_return value;
    }

    Routine AddUp() {
        Count = co_await Later(2);
        try {
            Count += co_await Later(-1);
        } catch (const Error&) {
            Count += 10;
        }
        // Nothing catches this one, so it leaves through the Frame call that resumes the routine,
        // the third.
        co_await Later(-1);
    }

    Routine StopItself() {
        // Handle is assigned once StartRoutine returns, and the routine starts running inside that
        // call, so it must wait before it uses the handle.
        co_await NextFrame();
        Handle.Stop();
        ++Count;
        co_await NextFrame();
        ++Count;
    }

    Routine CountRaises(Event<>& event) {
        co_await Raised(event);
        ++Count;
        // Raised while the routine is not waiting, so it must not count for the wait below.
        event.Raise();
        co_await Raised(event);
        ++Count;
    }

    Object& Owner = Root().AddChild("Owner");
    Object& Target = Root().AddChild("Target");
    JobHandle Handle;
    int Count = 0;
};

TEST_F(Timing, ARoutineWaitsFrameTimeAndEndsWithItsOwner) {
    Handle = StartRoutine(Owner, CountEvery(1));
    // These 59 frames and the one after Away make up the second; the 100 seconds away add nothing.
    Frames(59);
    Away(100);
    EXPECT_EQ(Count, 0);
    Frame();
    EXPECT_EQ(Count, 1);

    Owner.Destroy();
    Wait(3);
    EXPECT_EQ(Count, 1);
    EXPECT_FALSE(Handle.IsRunning());
}

TEST_F(Timing, ATaskHandsItsResultOrItsFailureToWhoeverAwaitsIt) {
    StartRoutine(Owner, AddUp());
    Frames(2);
    EXPECT_EQ(Count, 12);
    EXPECT_THROW(Frame(), Error);
}

TEST_F(Timing, ARoutineThatStopsItselfRunsToItsNextWait) {
    Handle = StartRoutine(Owner, StopItself());
    Frames(3);
    EXPECT_EQ(Count, 1);
}

TEST_F(Timing, WaitingForAnEventHearsOneRaise) {
    Event<> event;
    StartRoutine(Owner, CountRaises(event));
    event.Raise();
    EXPECT_EQ(Count, 1);
    event.Raise();
    event.Raise();
    EXPECT_EQ(Count, 2);
}

TEST_F(Timing, ATweenEasesOutFromTheValueItFindsAfterItsDelay) {
    Play(Tween::MoveLocal(Target, {20, 0, 0}, 0.2F).Delayed(0.2F).OnComplete([this] { ++Count; }));
    Frame(0.1F);
    Target.SetLocalPosition({10, 0, 0});
    Frame(0.2F);
    // Half of the 0.2 seconds has passed since the delay ended: 10 + 10 * (1 - 0.5 * 0.5) = 17.5.
    EXPECT_NEAR(Target.LocalPosition().x, 17.5F, 1e-4F);
    EXPECT_EQ(Count, 0);
    Wait(1);
    EXPECT_EQ(Target.LocalPosition().x, 20);
    EXPECT_EQ(Count, 1);
}

TEST_F(Timing, ALoopedSequenceLosesNoTimeAtItsJoints) {
    Play(Tween::Scale(Target, 3, 0.25F).Then(Tween::Scale(Target, 1, 0.25F)).Eased(Ease::Linear).Looped());
    // One round takes 0.5 seconds. After 0.2 + 0.25 + 0.1 = 0.55 it is 0.05 into the second round:
    // 1 + 2 * 0.2 = 1.4.
    for (const auto& [seconds, scale] : {std::pair{0.2F, 2.6F}, {0.25F, 1.4F}, {0.1F, 1.4F}, {0.3F, 2.2F}}) {
        Frame(seconds);
        EXPECT_NEAR(Target.LocalScale().x, scale, 1e-4F);
    }
}

TEST_F(Timing, ATweenEndsUncompletedWhenKilledOrWhenItsOwnerOrTargetGoes) {
    const auto play = [this](Object& owner, Object& target) {
        return TweenPlayer::Current().Play(owner, Tween::Scale(target, 2, 1).OnComplete([this] { ++Count; }));
    };
    Object& doomed = Root().AddChild("Doomed");
    const JobHandle stopped[] = {play(Root(), Target), play(doomed, Owner), play(Root(), doomed)};
    // KillTweens goes by what a tween changes, not by its owner, so this one plays on and gives
    // the one completion counted.
    const JobHandle ownedByTheKilledTarget = play(Target, Owner);
    Frame();

    Target.KillTweens();
    doomed.Destroy();
    Frame();
    for (const JobHandle& tween : stopped) {
        EXPECT_FALSE(tween.IsRunning());
    }
    EXPECT_TRUE(ownedByTheKilledTarget.IsRunning());
    Wait(2);
    EXPECT_EQ(Count, 1);
}

TEST(Instants, FileTimesAreExactAndEndWithTheCalendar) {
    EXPECT_EQ(ToFileTime(Instant{}), 116'444'736'000'000'000);
    // Doubles of this size are 16 apart, so the final 1 would be lost on a way through one.
    EXPECT_EQ(ToFileTime(*FromFileTime(134'117'424'000'000'001)), 134'117'424'000'000'001);
    EXPECT_FALSE(FromFileTime(-1));
    EXPECT_FALSE(FromFileTime(INT64_MAX));
    // The addition must stop at an instant that still converts.
    EXPECT_TRUE(FromFileTime(ToFileTime(AddSeconds(Instant{}, 1e300))));
}

} // namespace
} // namespace Engine
