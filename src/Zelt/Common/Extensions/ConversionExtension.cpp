/*
 * Converts between numbers and text without regard to the machine's locale. Both readers go
 * through Parse, which accepts a text only as a whole and throws otherwise.
 */
#include "Zelt/Common/Extensions/ConversionExtension.h"

#include "Engine/Core/Error.h"

#include <charconv>

namespace Zelt::Common::Extensions {

namespace {

template <class T>
T Parse(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leftover characters count as a failure too: "12a" stops at the a and throws, as do an empty
    // text and a number outside T's range.
    if (error != std::errc() || stop != end) {
        throw Engine::Error("\"{}\" is not a number", text);
    }
    return number;
}

} // namespace

// Adding zero turns a negative zero into a plain one.
std::string ToGeneralString(double value) {
    return fmt::format("{:.15g}", value + 0.0);
}

std::string ToGeneralString(float value) {
    return fmt::format("{:.7g}", value + 0.0F);
}

double ToDouble(std::string_view value) {
    return Parse<double>(value);
}

Engine::Vector2 ToVector2(std::string_view value) {
    const std::size_t separator = value.find(';');
    if (separator == std::string_view::npos) {
        throw Engine::Error("\"{}\" is not a pair of numbers", value);
    }
    // Only the first semicolon splits, so "1;2;3" throws on "2;3".
    return {Parse<int>(value.substr(0, separator)), Parse<int>(value.substr(separator + 1))};
}

} // namespace Zelt::Common::Extensions
