#pragma once

#include <chrono>

// Each takes a local or a universal time, and gives a midnight of the same kind.

namespace Zelt::Common::Extensions {

template <class Moment>
Moment NextDay(Moment moment) {
    return std::chrono::floor<std::chrono::days>(moment) + std::chrono::days(1);
}

/// The next Monday; from a Monday, the one a week later.
template <class Moment>
Moment NextWeek(Moment moment) {
    const auto tomorrow = std::chrono::floor<std::chrono::days>(NextDay(moment));
    return tomorrow + (std::chrono::Monday - std::chrono::weekday(tomorrow));
}

/// The first day of the following month.
template <class Moment>
Moment NextMonth(Moment moment) {
    const auto today = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(today);
    return decltype(today)(date.year() / date.month() / 1 + std::chrono::months(1));
}

} // namespace Zelt::Common::Extensions
