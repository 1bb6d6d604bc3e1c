/*
 * Keeps the screen's size and safe area, and reads a size from text.
 */
#include "Engine/Input/Screen.h"

#include "Engine/Core/Statics.h"

#include <charconv>

namespace Engine {

Screen& Screen::Current() {
    return Static<Screen>();
}

void Screen::Resize(Vector2 size, Box2 safeArea) {
    if (size.x < 1 || size.y < 1 || (size == _size && safeArea == _safeArea)) {
        return;
    }
    _size = size;
    _safeArea = safeArea;
    // Raised after both fields are set, so listeners read the new values.
    Changed.Raise();
}

std::optional<Vector2Int> ParseScreenSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // A number too large for an int leaves pixels at 0, and so is refused like stray
        // characters.
        return std::from_chars(digits.data(), end, pixels).ptr == end && pixels <= 9999 ? pixels : 0;
    };
    const std::size_t cross = text.find('x');
    // Without an "x", npos + 1 wraps to 0, so substr stays in range until the check below.
    const Vector2Int size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
    return cross != std::string_view::npos && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

} // namespace Engine
