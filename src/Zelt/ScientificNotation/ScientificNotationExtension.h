#pragma once

#include <string>
#include <string_view>

namespace Zelt::ScientificNotation {

/// The short text of an amount: "999", "1.23K", "45.60M", and from 10^15 on "1.00aa", "1.00ab" and so on.
/// Fractions and further digits are cut, not rounded.
std::string ToScnString(double value);

/// The same, but an amount below 1000 is rounded to that many decimals, without trailing zeros.
std::string ToScnString(double value, int digits);

/// A change, told by the text of its amount: "+5" and "+1.23K" for a gain, "-1" for a loss, which already has its
/// sign. A plus put before the amount by hand would show a loss as "+-1".
std::string WithSign(std::string_view amount);

} // namespace Zelt::ScientificNotation
