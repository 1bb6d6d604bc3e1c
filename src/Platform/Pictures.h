#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace Platform {

/// Red, green, blue and alpha, the colours premultiplied. Rows run from the top.
struct Bitmap {
    using Pixel = glm::vec<4, std::uint8_t>;

    Pixel At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Size.x + x]; }
    void SavePng(const std::string& path) const;

    Engine::Vector2Int Size{0};
    std::vector<Pixel> Pixels;
};

/// The SVG file at a resource path, centred in a square. An Error if it is missing or broken.
Bitmap DrawIcon(std::string_view path, int side);

void SetWindowIcon(SDL_Window* window, std::string_view path);

/// Reads every icon and model, so that a broken one is an Error now and not in the middle of the game.
void CheckPictures();

} // namespace Platform
