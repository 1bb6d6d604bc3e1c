/*
 * Renders characters with FreeType and packs them into square alpha pages, so that drawing one
 * again costs only a lookup. Rasterize finds a glyph by size, phase and character; on a miss it
 * renders the outline, gets an area from Reserve and copies the ink there. Reserve fills a page
 * shelf by shelf, then turns to the next. TrimPages drops every glyph, so no reference from
 * Rasterize may be held across it.
 */
#include "Engine/Text/Font.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Statics.h"
#include "Engine/Storage/Resources.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int PageSide = 1024;
constexpr std::size_t MostPages = 4;
/// Empty texels around a glyph, so that filtering never reaches its neighbour.
constexpr int Border = 1;
/// FreeType's steps to a pixel.
constexpr int Subpixels = 64;

std::string FontFile() {
    const std::string content = Resources::DefaultFolder();
    return content.substr(0, content.rfind('/')) + "/fonts/Comfortaa-Bold.ttf";
}

} // namespace

struct Font::Face : Pinned {
    ~Face() { FT_Done_FreeType(Library); }

    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {
    const std::string file = FontFile();
    if (FT_Init_FreeType(&_face->Library) != 0 || FT_New_Face(_face->Library, file.c_str(), 0, &_face->Handle) != 0) {
        throw Error("{}: the font cannot be read; install fonts-comfortaa and build again", file);
    }
}

Font::~Font() = default;

Font& Font::Current() {
    return Static<Font>();
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_face->Handle, character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face->Handle, FT_Get_Char_Index(_face->Handle, character), FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 600 in a face of 1000 units per em gives 0.6, good
        // for every size.
        entry->second = static_cast<float>(advance) / static_cast<float>(_face->Handle->units_per_EM);
    }
    return entry->second;
}

const Glyph& Font::Rasterize(char32_t character, float pixelSize, int phase) {
    const long size = std::lround(pixelSize * Subpixels);
    // Size 16 with phase 3 puts 1024 * 4 + 3 = 4099 above the character's 32 bits. The phase must
    // stay below Phases, or it would run into the next size.
    const auto key = static_cast<std::uint64_t>(size * Phases + phase) << 32U | character;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    Glyph& glyph = entry->second;
    FT_Face face = _face->Handle;
    // A failure leaves the new entry with a null page, and later calls return that without trying
    // again.
    if (!isNew || FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return glyph;
    }
    // Must come before rendering. Phase 3 moves the outline by 48 of 64 steps, three quarters of a
    // pixel.
    FT_Outline_Translate(&face->glyph->outline, phase * Subpixels / Phases, 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const bool isRendered = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
    const Vector2Int ink(bitmap.width, bitmap.rows);
    if (!isRendered || ink.x == 0 || std::max(ink.x, ink.y) + 2 * Border > PageSide) {
        return glyph;
    }

    glyph = Reserve(ink + 2 * Border);
    // bitmap_top is measured from the baseline up to the top row. With a top of 10 and 12 rows the
    // ink starts at -2, and the area with its border at -3.
    glyph.Offset = Vector2Int(face->glyph->bitmap_left, face->glyph->bitmap_top - ink.y) - Border;
    AlphaTexture& page = *_pages[_page];
    const Vector2Int corner = Vector2Int(glyph.TextureArea.Min) + Border;
    for (std::ptrdiff_t row = 0; row < ink.y; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, ink.x,
                    page.Pixels.begin() + (corner.y + row) * PageSide + corner.x);
    }
    ++page.Version;
    return glyph;
}

void Font::TrimPages() {
    if (_page < MostPages) {
        return;
    }
    // Rasterize writes only the ink, so old pixels would otherwise show through in the new glyphs'
    // borders. The pages themselves are used again.
    for (const auto& page : _pages) {
        std::ranges::fill(page->Pixels, 0);
    }
    _glyphs.clear();
    _page = 0;
    _cursor = {0, 0};
    _shelfHeight = 0;
}

Glyph Font::Reserve(Vector2Int size) {
    // With the cursor at (1000, 40) and a shelf 30 high, a glyph 50 wide goes to (0, 70).
    if (_cursor.x + size.x > PageSide) {
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    }
    if (_cursor.y + size.y > PageSide) {
        ++_page;
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    if (_page == _pages.size()) {
        _pages.push_back(std::make_unique<AlphaTexture>(
            AlphaTexture{PageSide, PageSide, std::vector<std::uint8_t>(std::size_t{PageSide} * PageSide)}));
    }
    const Glyph glyph{.Page = _pages[_page].get(), .TextureArea = {_cursor, _cursor + size}};
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return glyph;
}

} // namespace Engine
