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

    TimerTicker& Ticker = Root().Add<TimerTicker>();
    Tools::PauseGame& Pause = Root().Add<Tools::PauseGame>();
    TimeTimer Wall;
    ProgressTimer Counting;
    std::string Heard;
    Engine::Subscription Listening;
};

TEST_F(Timers, ThePumpLosesNoFrameTime) {
    Counting.Start(10);
    Frame(0.03F);
    EXPECT_EQ(Counting.LeftTime(), 10);
    Frame(0.03F);
    Frame(0.03F);
    EXPECT_NEAR(Counting.LeftTime(), 9.94, 1e-6);
}

TEST_F(Timers, OnlyWallClockTimersRunDuringAPause) {
    Listening += Pause.PauseEnded.Subscribe([this](double seconds) { Heard += std::to_string(int(seconds)) + " "; });
    Wall.Add(600);
    Counting.Start(10);
    Away(3600);
    EXPECT_EQ(Heard, "started started 3600 stopped ");
    EXPECT_EQ(Counting.LeftTime(), 10);
    // A clock set back during the pause has the game away for no time at all.
    Away(-3600);
    EXPECT_EQ(Heard, "started started 3600 stopped 0 ");
}

TEST_F(Timers, AWallClockTimerIsExtendedAndShortened) {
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
    EXPECT_EQ(TimeTimer(saved).LeftTime(), 500);

    for (const Data::TimerData& over : {Data::TimerData{false, end}, {true, 0}, {true, -1}, {true, INT64_MAX}}) {
        EXPECT_FALSE(TimeTimer(over).IsActive()) << over.EndDate;
    }
    WallClock.Advance(500);
    EXPECT_FALSE(TimeTimer(saved).IsActive());
}

TEST_F(Timers, ACountingTimerResumesPartWay) {
    Counting.Stop();
    Counting.Start(10, 0);
    EXPECT_EQ(std::exchange(Heard, {}), "completed ");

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
