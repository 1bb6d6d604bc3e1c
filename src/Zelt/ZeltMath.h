#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Zelt::ZeltMath {

/// 1 + 2 + ... + last; 0 when last is not positive.
constexpr std::int64_t SumOfNNaturalNumbers(std::int64_t last) {
    return last <= 0 ? 0 : last * (last + 1) / 2;
}

/// The nearest int or finite double, with an int's fraction dropped. What is not a number gives 0.
template <class T>
    requires std::is_same_v<T, int> || std::is_same_v<T, double>
constexpr T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    return value == value ? static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max())) : 0;
}

/// Stops at the ends of the type's range.
template <class T>
constexpr T SaturatingSum(T a, T b) {
    return Saturate<T>(static_cast<double>(a) + b);
}

} // namespace Zelt::ZeltMath
