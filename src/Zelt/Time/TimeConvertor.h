#pragma once

#include <string>

namespace Zelt::Time {

/// The unit words come from the language table.
enum class TimeFormatType {
    /// "62"
    OnlyMinutes,
    /// "1d : 02h", "01h : 02m" or "02m : 05s"
    TwoValuesWithText,
    /// "1d : 01h : 01m" or "01h : 02m : 05s"
    ThreeValuesWithText,
    /// "62m"
    MinutesWithText,
    /// As TwoValuesWithText, but "59.9s" under a minute
    UpToTwoValuesWithText,
    /// "25:00"
    OnlyHoursMinutes,
};

namespace TimeConvertor {

std::string ToString(double seconds, TimeFormatType type);

/// TwoValuesWithText, of at most as many seconds as an int holds.
std::string GetStringTime(double seconds);

} // namespace TimeConvertor

} // namespace Zelt::Time
