#pragma once

#include "Engine/Core/Pinned.h"
#include "Engine/Drawing/Quad.h"

#include <memory>
#include <unordered_map>

namespace Engine {

/// A character as pixels on a page.
struct Glyph {
    /// Null for one that has no ink.
    const AlphaTexture* Page = nullptr;
    Box2 TextureArea;
    /// From the pen to the lower left corner, in pixels.
    Vector2 Offset{0};
};

/// The game's typeface, read from the folder "fonts" beside the running program. Measures are shares of the font size.
class Font : Pinned {
public:
    static constexpr float LineHeight = 1.25F;
    /// From the top of a line. It puts the middle of a capital in the middle of the line.
    static constexpr float Baseline = 1.0F;
    /// Into how many steps a pixel is divided for placing a glyph.
    static constexpr int Phases = 4;

    Font();
    ~Font();
    static Font& Current();

    bool Has(char32_t character) const;
    float Advance(char32_t character);

    /// The character at that size, moved to the right by `phase` steps.
    const Glyph& Rasterize(char32_t character, float pixelSize, int phase);
    /// Starts afresh if many sizes have piled up, as they do while a window is resized. Call it between drawings.
    void TrimPages();

private:
    struct Face;

    /// Finds room on a page.
    Glyph Reserve(Vector2Int size);

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    /// Never freed, because the renderer knows a page by its address.
    std::vector<std::unique_ptr<AlphaTexture>> _pages;
    std::size_t _page = 0;
    Vector2Int _cursor{0};
    int _shelfHeight = 0;
};

} // namespace Engine
