/*
 * Reads colours written as hexadecimal text, directly or out of JSON.
 */
#include "Engine/Core/Color.h"

#include "Engine/Storage/Json.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so any stray one leaves
    // the pointer short of the end.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#FF000080" splits into 0xFF0000 and 0x80, an alpha of 128 / 255 or about 0.5.
    return hasAlpha ? Hex(digits >> 8U, static_cast<float>(digits & 0xFFU) / 255) : Hex(digits);
}

void ReadJson(const JsonValue& json, Color& color) {
    const auto parsed = Color::Parse(json.Text());
    if (!parsed) {
        json.Fail("expected a colour such as \"#FFB627\"");
    }
    color = *parsed;
}

} // namespace Engine
