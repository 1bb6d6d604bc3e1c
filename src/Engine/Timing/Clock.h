#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

/// 100 nanoseconds, the unit of a file time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment in UTC.
using Instant = std::chrono::sys_time<Ticks>;

/// Ticks since 1 January 1601.
std::int64_t ToFileTime(Instant instant);

/// Nothing for a file time outside the calendar, which runs from 1601 to the end of 9999.
std::optional<Instant> FromFileTime(std::int64_t fileTime);

/// Stops at the ends of the calendar. Seconds that are not a number add nothing.
Instant AddSeconds(Instant instant, double seconds);

double SecondsBetween(Instant from, Instant to);

/// Where the date and the time of day come from.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual Instant Now() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(Instant instant) const = 0;
};

/// A wall clock that moves only when told to.
class ManualClock final : public IWallClock {
public:
    explicit ManualClock(Instant now, std::chrono::seconds utcOffset = {}) : _now(now), _utcOffset(utcOffset) {}

    Instant Now() const override { return _now; }
    std::chrono::seconds UtcOffset(Instant) const override { return _utcOffset; }
    /// Negative seconds set the clock back.
    void Advance(double seconds) { _now = AddSeconds(_now, seconds); }

private:
    Instant _now;
    std::chrono::seconds _utcOffset;
};

/// The run's two times: the wall clock, which the player can set, and frame time, which stands still in a pause.
class Clock {
public:
    static Clock& Current();

    Instant Now() const { return _wallClock->Now(); }
    std::chrono::local_time<Ticks> ToLocal(Instant instant) const;

    /// The length of the current frame.
    float FrameSeconds() const { return _frameSeconds; }
    /// Frame time since the start of the run.
    double Seconds() const { return _seconds; }
    std::int64_t FrameCount() const { return _frameCount; }

private:
    friend class Application;
    void Follow(const IWallClock& wallClock) { _wallClock = &wallClock; }
    void BeginFrame(float seconds);

    const IWallClock* _wallClock = nullptr;
    float _frameSeconds = 0;
    double _seconds = 0;
    std::int64_t _frameCount = 0;
};

/// The run's wall clock.
inline Instant Now() {
    return Clock::Current().Now();
}

} // namespace Engine
