/*
 * Rasterises SVG icons from the resources through SDL_image, and writes bitmaps as PNG. The icon
 * functions share LoadIcon: DrawIcon premultiplies and centres what it returns, SetWindowIcon
 * passes it on with straight alpha, and CheckPictures drops it, since only the Error matters
 * there.
 */
#include "Platform/Pictures.h"

#include "Engine/Drawing/Model.h"
#include "Engine/Storage/Resources.h"

#include <SDL_image.h>

namespace Platform {

using namespace Engine;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// With straight alpha, and in its own proportions.
Surface LoadIcon(std::string_view path, int side) {
    const Resources& resources = Resources::Current();
    const std::string text = resources.ReadText(path, ".svg");
    Surface icon(nullptr, SDL_FreeSurface);
    // The parser makes what it can of a file that is cut short.
    if (text.find("</svg>") != std::string::npos) {
        // SDL reads the text in place, so the text must outlive the loading. The loader leaves the
        // reader open, hence the close below.
        SDL_RWops* file = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        icon.reset(IMG_LoadSizedSVG_RW(file, side, side));
        SDL_RWclose(file);
    }
    if (!icon) {
        throw Error("{}: not an SVG picture with a size", Resources::NameOf(path, ".svg"));
    }
    return icon;
}

} // namespace

void Bitmap::SavePng(const std::string& path) const {
    // SDL asks for writable pixels and does not copy them, so this copy must outlive the surface.
    std::vector<Pixel> pixels = Pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), Size.x, Size.y, 32, 4 * Size.x, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error("Cannot write {}: {}", path, SDL_GetError());
    }
}

Bitmap DrawIcon(std::string_view path, int side) {
    const Surface icon = LoadIcon(path, side);
    Bitmap bitmap{Vector2Int(side), std::vector(static_cast<std::size_t>(side) * side, Bitmap::Pixel(0))};
    const Vector2Int size = glm::min(Vector2Int(icon->w, icon->h), side);
    // An icon of 64x32 in a side of 64 starts at (0, 16), with clear rows above and below.
    const Vector2Int corner = (side - size) / 2;
    for (int y = 0; y < size.y; ++y) {
        // The pitch is in bytes and may exceed the row's width, hence the division by a pixel's
        // four bytes.
        const auto* row = static_cast<const Bitmap::Pixel*>(icon->pixels) + y * icon->pitch / 4;
        for (int x = 0; x < size.x; ++x) {
            // Widened to int, because the product would not fit eight bits: 200 at alpha 128
            // becomes 25600 / 255 = 100.
            const glm::ivec4 straight = row[x];
            bitmap.Pixels[(corner.y + y) * side + corner.x + x] = {glm::ivec3(straight) * straight.a / 255, straight.a};
        }
    }
    return bitmap;
}

void SetWindowIcon(SDL_Window* window, std::string_view path) {
    SDL_SetWindowIcon(window, LoadIcon(path, 128).get());
}

void CheckPictures() {
    for (const std::string& path : Resources::Current().List("Icons", ".svg")) {
        LoadIcon(path, 4);
    }
    for (const std::string& path : Model::List()) {
        Model::Load(path);
    }
}

} // namespace Platform
