#pragma once

#include "Platform/Rendering/MeshPainter.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

namespace Platform {

/// The one texture that the whole overlay is drawn from: icons, pictures of models and pages of glyphs, each made
/// when it is first shown. Places are in texels, and the top of a picture is its least Y.
class Atlas {
public:
    /// When it runs out of room it calls `beforeEmptying`, after which no place that it gave is valid any more.
    Atlas(MeshPainter& meshes, std::function<void()> beforeEmptying);

    const Gl::Texture& Texture() const { return _sheet->Texture; }
    int Side() const { return _sheet->Target.Size().x; }
    /// A place that is white all round.
    static Engine::Vector2 White() { return Engine::Vector2(1); }

    /// Throws away every picture and page of glyphs that it holds, and makes each at its own size in the next frame.
    void Forget();

    void BeginFrame();
    /// The picture at that many pixels a side; or, while its size is changing from frame to frame, at one near it.
    Gl::PixelBox Find(const Engine::Sprite& sprite, int side);
    Gl::PixelBox Find(const Engine::AlphaTexture& page);

    /// Those made for pictures of models since BeginFrame.
    int DrawCalls() const { return _drawCalls; }
    /// How many times a picture had to do at a size near the one asked for, which a later frame will make.
    int StandIns() const { return _standIns; }

private:
    struct Sheet {
        explicit Sheet(Gl::Vector2Int size);

        Gl::Texture Texture;
        Gl::Target Target;
    };

    struct Sizes {
        std::vector<Gl::PixelBox> Made;
        /// Sides for which another size had to do lately, each with the frame in which it did.
        std::vector<std::pair<int, std::int64_t>> Missed;
    };

    struct Page {
        Gl::PixelBox Place;
        /// Of what the place holds; nothing until it holds the page.
        std::optional<std::uint32_t> Version;
    };

    struct Shelf {
        Gl::Vector2Int Next;
        int Height;
    };

    void Empty();
    /// With a clear texel all round.
    Gl::PixelBox Reserve(Gl::Vector2Int size);
    void PaintModel(const Engine::Sprite& sprite, Gl::PixelBox place);

    MeshPainter& _meshes;
    std::function<void()> _beforeEmptying;
    std::optional<Sheet> _sheet;
    ShadowMap _shadows{Gl::Vector2Int(512)};
    std::unordered_map<Engine::Sprite, Sizes> _sprites;
    std::map<const Engine::AlphaTexture*, Page> _pages;
    std::vector<Shelf> _shelves;
    std::int64_t _frame = 0;
    int _drawCalls = 0;
    int _standIns = 0;
    bool _isExactNextFrame = false;
    bool _isExact = false;
};

} // namespace Platform
