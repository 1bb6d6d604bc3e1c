#pragma once

#include "Engine/Core/Math.h"
#include "Zelt/Common/Enums.h"

#include <string>
#include <string_view>

namespace Zelt::Common::Extensions {

constexpr double FromSecondsToMinutes(int seconds) {
    return seconds / 60.0;
}

constexpr double FromSecondsToHours(int seconds) {
    return seconds / 3600.0;
}

constexpr double FromMinutesToSeconds(int minutes) {
    return minutes * 60.0;
}

constexpr double FromHoursToSeconds(int hours) {
    return hours * 3600.0;
}

constexpr double ToPercent(double value) {
    return value * 100;
}

/// The general number format: a point for decimals, at most 15 significant digits and no trailing zeros, whatever
/// the machine's locale.
std::string ToGeneralString(double value);
/// With the seven digits that a float has.
std::string ToGeneralString(float value);

/// A text that is not a number is an Error.
double ToDouble(std::string_view value);

/// From two whole numbers such as "3;-4"; any other text is an Error.
Engine::Vector2 ToVector2(std::string_view value);

template <class T>
T ToEnum(const std::string& value) {
    return Enums::GetType<T>(value);
}

} // namespace Zelt::Common::Extensions
