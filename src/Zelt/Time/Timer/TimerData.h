#pragma once

#include "Engine/Storage/Record.h"

namespace Zelt::Time::Timer::Data {

struct TimerData {
    bool IsActive = false;
    /// A file time.
    std::int64_t EndDate = 0;
};
BOOST_DESCRIBE_STRUCT(TimerData, (), (IsActive, EndDate))

struct ProgressTimerData {
    bool IsActive = false;
    /// Seconds of frame time.
    double LeftTime = 0;
};
BOOST_DESCRIBE_STRUCT(ProgressTimerData, (), (IsActive, LeftTime))

} // namespace Zelt::Time::Timer::Data
