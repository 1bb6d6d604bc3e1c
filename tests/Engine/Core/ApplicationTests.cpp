/*
 * Drives a whole application frame by frame and checks what a frame promises: the order of its
 * steps, its capped time, its touches, and a clean state after a restart. Work is queued first
 * through events, tweens, routines or a mailbox, and takes effect when Frame is called. The last
 * two tests need no application and check plain functions and a random generator of their own.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Mailbox.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Timing/Routine.h"
#include "Engine/Timing/Tween.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace Engine {
namespace {

// The fixture is itself the run, so tests call Frame, Root and Restart directly, and each test
// gets a new run.
struct Applications : testing::Test, Support::TestRun {};

// The text is held by reference across both waits, so it must outlive the routine.
Routine NoteLater(std::string& order) {
    co_await NextFrame();
    order += "routine ";
    co_await EndOfFrame();
    order += "end";
}

TEST_F(Applications, AFrameRunsItsStepsInOrder) {
    std::string order;
    const auto note = [&order](const char* step) { return [&order, step] { order += step; }; };
    auto& steps = FrameSteps::Current();
    // Subscribed in another order than the expected one, so that the result can't come from the
    // order of subscribing. Adding keeps all five handlers alive in one subscription.
    Subscription following = steps.Layout.Subscribe(note("layout "));
    following += steps.Animation.Subscribe(note("animation "));
    following += steps.Navigation.Subscribe(note("navigation "));
    following += steps.Update.Subscribe(note("update "));
    following += steps.Input.Subscribe(note("input "));
    TweenPlayer::Current().Play(Root(), Tween::Wait(0).OnComplete(note("tween ")));
    StartRoutine(Root(), NoteLater(order));
    // Joining before the frame makes sure that the message is already waiting, and that the
    // borrowed note is still there when the thread uses it.
    std::thread([mailbox = Mailbox::Main(), &note] { mailbox.Post(note("posted ")); }).join();

    Frame();
    EXPECT_EQ(order, "input posted update routine tween navigation animation layout end");
}

TEST_F(Applications, FrameTimeIsCappedAndStandsStillInAPause) {
    Frame(10);
    App().SetPaused(true);
    Frame();
    // The ten seconds count as a third of one, and the paused frame adds nothing.
    EXPECT_FLOAT_EQ(Clock::Current().Seconds(), 1.0F / 3);
}

TEST_F(Applications, NothingIsCarriedOverToTheNextRun) {
    struct Flag {
        bool IsSet = false;
    };
    // The first draw of this run, to be met again as the first draw of the next, which shows that
    // both start from the same state.
    const auto firstBits = Random::Shared().Bits();
    Static<Flag>().IsSet = true;
    Root().AddChild("Leftover");
    Log::Warning("a problem");
    const Mailbox earlier = Mailbox::Main();
    Frame();

    Restart();
    // The frame below would run this message if a mailbox of the old run still led to the new one.
    earlier.Post([] { FAIL() << "posted to a run that has ended"; });
    EXPECT_EQ(Clock::Current().FrameCount(), 0);
    Frame();
    EXPECT_FALSE(Static<Flag>().IsSet);
    EXPECT_TRUE(Root().Children().empty());
    EXPECT_EQ(Log::ProblemCount(), 0);
    EXPECT_EQ(Random::Shared().Bits(), firstBits);
}

TEST_F(Applications, QuickTapsAreSpreadOverFramesSoThatNoneIsLost) {
    auto& input = Input::Current();
    for (const float x : {10.0F, 20.0F}) {
        input.Press(0, {x, 0});
        input.Release(0, {x, 0});
    }
    using enum TouchPhase;
    // Both taps are over before the first frame, yet each frame shows one phase only: four changes
    // take four frames, and the fifth finds no touch.
    for (const auto& [phase, x] : {std::pair{Began, 10}, {Ended, 10}, {Began, 20}, {Ended, 20}}) {
        Frame();
        ASSERT_EQ(input.Touches().size(), 1);
        EXPECT_EQ(input.Touches()[0].Phase, phase);
        EXPECT_EQ(input.Touches()[0].Position.x, x);
    }
    Frame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Randomness, AnIntegerRangeLeavesOutItsUpperBound) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Range(-1, 2));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(0, 0), 0);
}

TEST(Languages, ALocaleNamesItsLanguage) {
    EXPECT_EQ(LanguageOfLocale("pt_BR.UTF-8"), SystemLanguage{28});
    EXPECT_EQ(LanguageOfLocale("ru"), SystemLanguage{30});
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), SystemLanguage::Unknown);
    // A number outside the enumeration still gets a name.
    EXPECT_EQ(LanguageName(SystemLanguage{-5}), "Unknown");
}

} // namespace
} // namespace Engine
