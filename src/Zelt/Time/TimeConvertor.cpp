/*
 * Formats seconds as time text with localized unit words. ToString cuts the value to whole seconds
 * and picks a layout by type; LargestUnits splits those into days, hours, minutes and seconds.
 * Layouts in minutes alone use the original value instead, and round it.
 */
#include "Zelt/Time/TimeConvertor.h"

#include "Engine/Core/Statics.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/Localization/LocalizedValue.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"
#include "Zelt/ZeltMath.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace Zelt::Time::TimeConvertor {

namespace {

using LocalizationSpace::Localized::LocalizedValue;

constexpr int SecondsPerDay = 86400;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

// The order matters: these values index both the words and the amounts, and Second marks the last
// unit.
enum Unit { Day, Hour, Minute, Second };

struct UnitWords {
    std::array<LocalizedValue, 4> Words{LocalizedValue("short.day"), LocalizedValue("short.hour"),
                                        LocalizedValue("short.minute"), LocalizedValue("short.second")};
};

const std::string& Word(int unit) {
    return Engine::Static<UnitWords>().Words[unit].Value();
}

// The bound lies just under the largest 64-bit integer, about 9.22e18, so the cast cannot
// overflow. The cast drops the fraction: 59.9 becomes 59.
std::int64_t WholeSeconds(double seconds) {
    constexpr double most = 9e18;
    return static_cast<std::int64_t>(std::clamp(ZeltMath::Saturate<double>(seconds), -most, most));
}

/// That many units, from the largest that is not zero; but never beyond the seconds.
std::string LargestUnits(std::int64_t seconds, int count) {
    const std::array<std::int64_t, 4> amounts{seconds / SecondsPerDay, seconds % SecondsPerDay / SecondsPerHour,
                                              seconds % SecondsPerHour / SecondsPerMinute, seconds % SecondsPerMinute};
    int first = Day;
    // Skips leading zeros only while count units still fit. With a count of 2, 3725 seconds give
    // amounts 0, 1, 2, 5 and start at the hour, "01h : 02m"; 5 seconds stop at the minute, "00m :
    // 05s".
    while (first + count <= Second && amounts[first] == 0) {
        ++first;
    }
    std::string text;
    for (int unit = first; unit < first + count; ++unit) {
        // Days have a width of 1 and so get no leading zero; the other units are padded to two
        // digits.
        text += fmt::format("{}{:0{}}{}", unit == first ? "" : " : ", amounts[unit], unit == Day ? 1 : 2, Word(unit));
    }
    return text;
}

// Rounds to the nearest minute: 3725 / 60 is about 62.08 and gives 62.
std::string Minutes(double seconds) {
    return Common::Extensions::ToGeneralString(std::nearbyint(seconds / SecondsPerMinute));
}

} // namespace

std::string ToString(double seconds, TimeFormatType type) {
    const std::int64_t whole = WholeSeconds(seconds);
    switch (type) {
    case TimeFormatType::OnlyMinutes:
        break;
    case TimeFormatType::TwoValuesWithText:
        return LargestUnits(whole, 2);
    case TimeFormatType::ThreeValuesWithText:
        return LargestUnits(whole, 3);
    case TimeFormatType::MinutesWithText:
        return Minutes(seconds) + Word(Minute);
    case TimeFormatType::UpToTwoValuesWithText:
        // Under a minute the unclamped value is used, so that the decimals cut from the whole
        // seconds still show.
        return whole / SecondsPerMinute != 0 ? LargestUnits(whole, 2)
                                             : ScientificNotation::ToScnString(seconds, 2) + Word(Second);
    case TimeFormatType::OnlyHoursMinutes:
        // Hours are not wrapped into days: 90000 seconds give "25:00".
        return fmt::format("{:02}:{:02}", whole / SecondsPerHour, whole % SecondsPerHour / SecondsPerMinute);
    }
    return Minutes(seconds);
}

std::string GetStringTime(double seconds) {
    return LargestUnits(ZeltMath::Saturate<int>(seconds), 2);
}

} // namespace Zelt::Time::TimeConvertor
