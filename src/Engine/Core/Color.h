/*
 * Holds a colour as four floats, which can be built from packed digits at compile time or from
 * text, and blended.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

class JsonValue;

/// sRGB with straight alpha; each channel runs from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xFFB627, a shift of 8 gives 0xFFB6 and the mask leaves 0xB6, so green is 182 / 255,
        // about 0.71.
        const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Color&) const = default;
};

// A share of 0 gives the first colour and 1 the second. It is not clamped, and alpha is mixed like
// the other channels.
constexpr Color Mix(Color from, Color to, float share) {
    const auto mix = [share](float a, float b) { return a * (1 - share) + b * share; };
    return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

void ReadJson(const JsonValue& json, Color& color);

} // namespace Engine
