/*
 * Drives two kinds of timer with simulated frames and a simulated wall clock. One kind stores an
 * end date and goes on through a pause; the other counts down frame time handed out by the ticker
 * and stands still while the game is away. The fixture is the test run itself and writes what it
 * hears from both timers into one string, so the tests can compare the order of events as well as
 * their number. The ticker and the pause tool are added to the root before the timers are
 * constructed.
 */
#include "Support/TestRun.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"
#include "Zelt/Time/Timer/ProgressTimer.h"
#include "Zelt/Time/Timer/TimeTimer.h"
#include "Zelt/Time/Timer/TimerAcceleration.h"
#include "Zelt/Time/Timer/TimerTicker.h"
#include "Zelt/Tools/PauseGame.h"

#include <gtest/gtest.h>

namespace Zelt::Time::Timer {
namespace {

// The fixture is also an ITemporary, so it can pass itself to a component that needs a timer and
// hand out Counting.
struct Timers : testing::Test, Support::TestRun, ITemporary {
    Timers() {
        const auto note = [this](const char* what) { return [this, what] { Heard += what; }; };
        for (const ITimer* timer : std::initializer_list<ITimer*>{&Wall, &Counting}) {
            Listening += timer->Started.Subscribe(note("started "));
            Listening += timer->Stopped.Subscribe(note("stopped "));
        }
        Listening += Counting.Completed.Subscribe(note("completed "));
    }

    ITimer& Timer() override { return Counting; }
    static std::int64_t In(double seconds) { return Engine::ToFileTime(Engine::AddSeconds(Engine::Now(), seconds)); }

    TimerTicker& Ticker = Root().Add<TimerTicker>();
    Tools::PauseGame& Pause = Root().Add<Tools::PauseGame>();
    TimeTimer Wall;
    ProgressTimer Counting;
    std::string Heard;
    // Declared last and so destroyed first, before the string and the timers that its callbacks
    // refer to.
    Engine::Subscription Listening;
};

TEST_F(Timers, ThePumpLosesNoFrameTime) {
    Counting.Start(10);
    Frame(0.03F);
    EXPECT_EQ(Counting.LeftTime(), 10);
    Frame(0.03F);
    Frame(0.03F);
    // The first frame is too short for a tick. The second brings the gathered time to 0.06 s,
    // which is handed on whole, and the third frame's 0.03 s is still waiting: 10 - 0.06 = 9.94.
    EXPECT_NEAR(Counting.LeftTime(), 9.94, 1e-6);
}

TEST_F(Timers, OnlyWallClockTimersRunDuringAPause) {
    Listening += Pause.PauseEnded.Subscribe([this](double seconds) { Heard += std::to_string(int(seconds)) + " "; });
    Wall.Add(600);
    Counting.Start(10);
    Away(3600);
    // The length of the pause is announced before the wall clock timer, whose 600 s ran out
    // meanwhile, reports its stop.
    EXPECT_EQ(Heard, "started started 3600 stopped ");
    EXPECT_EQ(Counting.LeftTime(), 10);
    // A clock set back during the pause has the game away for no time at all.
    Away(-3600);
    EXPECT_EQ(Heard, "started started 3600 stopped 0 ");
}

TEST_F(Timers, AClockSetBackProlongsAWallClockTimerButNeverBeyondItsLength) {
    struct Case {
        double SetBack;
        double Left;
    };
    // Given 60 s and then 30 s more, 20 s before the clock is set back; then a frame of 0.1 s.
    for (const auto& [setBack, left] : {Case{0, 69.9}, {15, 84.9}, {20, 89.9}, {3600, 90}, {3e9, 90}}) {
        SCOPED_TRACE(setBack);
        TimeTimer timer;
        timer.Add(60);
        timer.Add(30);
        WallClock.Advance(20);
        WallClock.Advance(-setBack);
        Frame(0.1F);
        EXPECT_NEAR(timer.LeftTime(), left, 1e-6);
        // Rebuilding a timer from its data with the same length must not move its end.
        EXPECT_EQ(TimeTimer(timer.GetData(), 90).GetData().EndDate, timer.GetData().EndDate);
    }
    // Saved with the clock ahead, and read with it put right: the owner knows how long it can run.
    for (const auto& [longest, left] : {std::pair{300.0, 300.0}, {0.0, 0.0}, {4e9, 3e9}}) {
        SCOPED_TRACE(longest);
        // The end is computed anew in each round because the round moves the clock back.
        const Data::TimerData saved{.IsActive = true, .EndDate = In(3e9)};
        TimeTimer timer(saved, longest);
        EXPECT_EQ(timer.IsActive(), left > 0);
        EXPECT_NEAR(timer.LeftTime(), left, 1e-3);
        WallClock.Advance(-3600);
        Frame(0.1F);
        EXPECT_LE(timer.LeftTime(), longest);
    }
}

TEST_F(Timers, AWallClockTimerIsExtendedAndShortened) {
    // Reducing an idle timer is silent, and adding to a running one does not announce a second
    // start.
    Wall.Reduce(1);
    Wall.Add(60);
    Wall.Add(30);
    Wall.Reduce(10);
    EXPECT_EQ(Wall.LeftTime(), 80);
    Wall.Reduce(80);
    EXPECT_EQ(Heard, "started stopped ");
}

TEST_F(Timers, AWallClockTimerSavesItsEndEvenInAPause) {
    Wall.Add(600);
    const auto end = Engine::ToFileTime(Wall.EndTime());
    App().SetPaused(true);
    WallClock.Advance(100);
    const Data::TimerData saved = Wall.GetData();
    EXPECT_EQ(saved.EndDate, end);
    EXPECT_EQ(TimeTimer(saved, 600).LeftTime(), 500);

    // Data that is inactive, or whose end is zero, negative or the largest possible value, gives
    // an idle timer instead of an endless one.
    for (const Data::TimerData& over : {Data::TimerData{false, end}, {true, 0}, {true, -1}, {true, INT64_MAX}}) {
        EXPECT_FALSE(TimeTimer(over, 600).IsActive()) << over.EndDate;
    }
    // Now exactly 600 s have passed: a timer at its end already counts as over.
    WallClock.Advance(500);
    EXPECT_FALSE(TimeTimer(saved, 600).IsActive());
}

TEST_F(Timers, ACountingTimerResumesPartWay) {
    Counting.Stop();
    // Starting with nothing left completes at once, without a start or a stop.
    Counting.Start(10, 0);
    EXPECT_EQ(std::exchange(Heard, {}), "completed ");

    // The time left is cut to the full length, 25 to 10. Starting again while running announces
    // another start but no stop, and progress is the share still left: 4 of 10 is 0.4.
    Counting.Start(10, 25);
    EXPECT_EQ(Counting.LeftTime(), 10);
    Counting.Start(10, 4);
    EXPECT_DOUBLE_EQ(Counting.GetProgress(), 0.4);
    Wait(3.9);
    EXPECT_TRUE(Counting.IsActive());
    Wait(0.2);
    EXPECT_EQ(Heard, "started started stopped completed ");
}

TEST_F(Timers, ATimerStoppedEarlierInATickDoesNotEndAgain) {
    // Both timers are due within this one frame, and these listeners also run them down during the
    // same tick. Whichever comes first, each end may be announced once.
    Listening += Ticker.Tick.Subscribe([this] { Wall.Reduce(100); });
    Listening += Ticker.TimeTick.Subscribe([this] { Counting.Reduce(100); });
    Wall.Add(0.01);
    Counting.Start(0.01);
    Frame(0.1F);
    EXPECT_EQ(Heard, "started started stopped stopped completed ");
}

TEST_F(Timers, TapsTooCloseTogetherShortenATimerOnce) {
    auto& tapped = Root().Add<Common::Selectable::SelectableBehaviour>();
    Root().Add<AntiClickingTimerAcceleration>({.Temporary = *this, .Selectable = tapped});
    // With the ticker off, frames take nothing from the timer, so a change in the time left comes
    // from a tap. A tap after 0.05 s is ignored; one after 0.06 s takes a second.
    Ticker.SetEnabled(false);
    Counting.Start(10);
    for (const auto& [pause, left] : {std::pair{0.05F, 10}, {0.06F, 9}, {0.05F, 9}, {0.06F, 8}}) {
        Frame(pause);
        tapped.Select();
        EXPECT_EQ(Counting.LeftTime(), left);
    }
}

} // namespace
} // namespace Zelt::Time::Timer
