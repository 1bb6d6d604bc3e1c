/*
 * Turns amounts into short display text. An amount from 1000 on is rounded to a whole number and
 * formatted once in exponent form, and its digits and suffix are then cut from that text. Smaller
 * and non-finite amounts go through ToGeneralString without a suffix.
 */
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include "Zelt/Common/Extensions/ConversionExtension.h"

#include <fmt/core.h>

#include <cmath>

namespace Zelt::ScientificNotation {

namespace {

using Common::Extensions::ToGeneralString;

constexpr double FirstWithSuffix = 1000;

/// 0 is thousands, 1 millions.
std::string Suffix(int index) {
    // Index 4 is the first with two letters: 4 - 4 = 0 gives "aa", 5 gives "ab", 30 gives "ba".
    // The index must not be negative, which the caller's threshold of 1000 ensures.
    constexpr std::string_view standard = "KMBT";
    constexpr int letters = 26;
    if (index < std::ssize(standard)) {
        return {standard[index]};
    }
    index -= std::ssize(standard);
    return {static_cast<char>('a' + index / letters), static_cast<char>('a' + index % letters)};
}

} // namespace

std::string ToScnString(double value) {
    if (std::abs(value) < FirstWithSuffix || !std::isfinite(value)) {
        return ToGeneralString(std::trunc(value));
    }
    // Digits and magnitude come from the one rounded text, "d.dddddddddddddde+xx", so they cannot disagree.
    std::string digits = fmt::format("{:.14e}", std::round(std::abs(value)));
    const int magnitude = std::stoi(digits.substr(digits.find('e') + 1));
    digits.erase(1, 1);
    // One to three digits stand before the point: 45,600,000 has magnitude 7, so 7 % 3 + 1 = 2
    // digits, and 7 / 3 - 1 = 1 picks "M".
    const int whole = magnitude % 3 + 1;
    return fmt::format("{}{}.{}{}", value < 0 ? "-" : "", digits.substr(0, whole), digits.substr(whole, 2),
                       Suffix(magnitude / 3 - 1));
}

std::string ToScnString(double value, int digits) {
    if (std::abs(value) >= FirstWithSuffix) {
        return ToScnString(value);
    }
    const double scale = std::pow(10, digits);
    return ToGeneralString(std::nearbyint(value * scale) / scale);
}

std::string WithSign(std::string_view amount) {
    return amount.starts_with('-') ? std::string(amount) : fmt::format("+{}", amount);
}

} // namespace Zelt::ScientificNotation
