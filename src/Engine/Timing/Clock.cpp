/*
 * Converts instants to and from file times and local time, and counts frame time. ToLocal asks the
 * wall clock for its offset, so Follow must have been called before it.
 */
#include "Engine/Timing/Clock.h"

#include "Engine/Core/Statics.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

using namespace std::chrono;

constexpr Instant CalendarStart = sys_days{1601y / January / 1};
constexpr Instant CalendarEnd = sys_days{10000y / January / 1} - Ticks{1};

} // namespace

std::int64_t ToFileTime(Instant instant) {
    return (instant - CalendarStart).count();
}

std::optional<Instant> FromFileTime(std::int64_t fileTime) {
    if (fileTime < 0 || fileTime > ToFileTime(CalendarEnd)) {
        return std::nullopt;
    }
    return CalendarStart + Ticks{fileTime};
}

Instant AddSeconds(Instant instant, double seconds) {
    // Checked first, because a NaN would pass through the clamp below.
    if (std::isnan(seconds)) {
        return instant;
    }
    // Clamping before the conversion keeps the step within 64-bit ticks: the whole calendar is
    // about 2.7e18 of them. The sum with an instant inside the calendar still fits.
    const double longest = SecondsBetween(CalendarStart, CalendarEnd);
    const auto step = round<Ticks>(duration<double>(std::clamp(seconds, -longest, longest)));
    return std::clamp(instant + step, CalendarStart, CalendarEnd);
}

double SecondsBetween(Instant from, Instant to) {
    return duration<double>(to - from).count();
}

Clock& Clock::Current() {
    return Static<Clock>();
}

local_time<Ticks> Clock::ToLocal(Instant instant) const {
    return local_time<Ticks>{instant.time_since_epoch() + _wallClock->UtcOffset(instant)};
}

void Clock::BeginFrame(float seconds) {
    _frameSeconds = seconds;
    _seconds += seconds;
    ++_frameCount;
}

} // namespace Engine
