#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <string_view>

namespace Engine {

/// The surface that the game is shown on, in pixels from its bottom left corner.
class Screen {
public:
    static Screen& Current();

    Vector2 Size() const { return _size; }
    /// The part that no notch or system bar covers.
    Box2 SafeArea() const { return _safeArea; }

    /// For the host. The whole screen is safe unless a safe area is given.
    void Resize(Vector2 size) { Resize(size, {{0, 0}, size}); }
    void Resize(Vector2 size, Box2 safeArea);

    Event<> Changed;

private:
    Vector2 _size{486, 1080};
    Box2 _safeArea{{0, 0}, _size};
};

/// From a text such as "486x1080", with 1 to 9999 pixels a side.
std::optional<Vector2Int> ParseScreenSize(std::string_view text);

} // namespace Engine
