#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A picture, by its resource path. "Icons/Coin" is content/Icons/Coin.svg, and a path that starts with "Models/" is
/// that model, seen as the game's camera would see it. The renderer makes it at the size at which it is shown.
using Sprite = std::string;

/// A single-channel picture that the engine fills, such as a page of glyphs. Rows run from the top.
struct AlphaTexture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    /// Raised with every change, so that the renderer uploads it again.
    std::uint32_t Version = 0;
};

/// One flat thing to draw over the world. Lengths are pixels, from the bottom left of the screen.
/// It shows a sprite, a piece of an alpha texture, or plain colour, times the tint.
struct Quad {
    Box2 Area;
    /// About the centre, anticlockwise.
    float RotationDegrees = 0;
    Color Tint;

    /// Fills the area, which should have the picture's proportions; every sprite is square.
    const Sprite* Picture = nullptr;
    const AlphaTexture* Texture = nullptr;
    /// In texels from the top left of the texture.
    Box2 TextureArea;

    /// Top left, top right, bottom right, bottom left.
    Vector4 CornerRadii{0};
    /// Above 0, only a rim of this width is drawn.
    float RimWidth = 0;
    /// Above 0, the edge fades out over this width, as a shadow's does.
    float Softness = 0;
    /// The share that is drawn, clockwise from the top.
    float RadialFill = 1;
    /// Nothing is drawn outside it.
    std::optional<Box2> Clip;

    /// Field by field, so that no field is forgotten. Pointers compare by address: what they point to may change in
    /// place, and whoever keeps a picture of quads has to follow that too.
    bool operator==(const Quad&) const = default;
};

} // namespace Engine
