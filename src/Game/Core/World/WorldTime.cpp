/*
 * Moves the game clock on with each timer tick and reports new hours and minutes. Advance scales
 * the time since the last tick, assigns the new value and compares hour and minute with those
 * before.
 */
#include "Game/Core/World/WorldTime.h"

#include "Zelt/Time/Timer/TimerTicker.h"

#include <cmath>

namespace Game::Core::World {

using namespace std::chrono;

namespace {

constexpr double SecondsInDay = 86400;
constexpr float SecondsInMinute = 60;

Engine::Ticks ToTicks(double seconds) {
    return round<Engine::Ticks>(duration<double>(seconds));
}

} // namespace

// The remainder keeps the clock within today: a saved 90000 becomes 3600, which is 01:00.
WorldTime::WorldTime(const Data::WorldTimeStateData& data)
    : Stored(floor<days>(Engine::Clock::Current().ToLocal(Engine::Now())) +
             ToTicks(std::fmod(data.Value, SecondsInDay))) {}

int WorldTime::Hour() const {
    return static_cast<int>(TimeOfDay() / 1h);
}

int WorldTime::Minute() const {
    return static_cast<int>(TimeOfDay() % 1h / 1min);
}

void WorldTime::Start() {
    // Taken anew at each start, so time spent stopped is not counted.
    _lastTime = Engine::Clock::Current().Seconds();
    _ticking = Zelt::Time::Timer::TimerTicker::Instance().Tick.Subscribe([this] { Advance(); });
}

Data::WorldTimeStateData WorldTime::GetStateData() const {
    return {.Value = duration<double>(TimeOfDay()).count()};
}

Engine::Ticks WorldTime::TimeOfDay() const {
    return Value() - floor<days>(Value());
}

void WorldTime::Advance() {
    const double now = Engine::Clock::Current().Seconds();
    const auto passed = static_cast<float>(now - std::exchange(_lastTime, now));
    const int hour = Hour();
    const int minute = Minute();
    // Two seconds passed give 2 * 60 * 0.5 = 60 game seconds.
    Assign(Value() + ToTicks(passed * SecondsInMinute * SpeedMultiplier));
    if (Hour() != hour) {
        // A tick that skips several hours raises this once, with the hour reached.
        HourChanged.Raise(Hour());
    }
    if (Minute() != minute) {
        MinuteChanged.Raise(Minute());
    }
}

} // namespace Game::Core::World
