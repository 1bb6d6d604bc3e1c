#pragma once

#include "Platform/Rendering/MeshPainter.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace Platform {

/// The one texture that the whole overlay is drawn from: icons, pictures of models and pages of glyphs, each made
/// when it is first shown. Places are in texels, and the top of a picture is its least Y.
class Atlas {
public:
    static constexpr int Side = 4096;

    explicit Atlas(MeshPainter& meshes);

    const Gl::Texture& Texture() const { return _texture; }
    /// A place that is white all round.
    static Engine::Vector2 White() { return Engine::Vector2(1); }

    /// Makes room if the previous frame ran out of it.
    void BeginFrame();
    /// The picture at that many pixels a side; or, while its size is changing from frame to frame, at one near it.
    /// Both give nothing when there is no room left.
    std::optional<Gl::PixelBox> Find(const Engine::Sprite& sprite, int side);
    std::optional<Gl::PixelBox> Find(const Engine::AlphaTexture& page);

    /// Those made for pictures of models since BeginFrame.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Sizes {
        std::vector<Gl::PixelBox> Made;
        /// Sides for which another size had to do, in this frame and in the one before.
        std::vector<std::pair<int, std::int64_t>> Missed;
    };

    struct Page {
        Gl::PixelBox Place;
        std::uint32_t Version = 0;
    };

    struct Shelf {
        Gl::Vector2Int Next;
        int Height;
    };

    void Reset();
    /// With a clear texel all round.
    std::optional<Gl::PixelBox> Reserve(Gl::Vector2Int size);
    void PaintModel(const Engine::Sprite& sprite, Gl::PixelBox place);

    MeshPainter& _meshes;
    Gl::Texture _texture;
    Gl::Target _target;
    ShadowMap _shadows{512};
    std::unordered_map<Engine::Sprite, Sizes> _sprites;
    std::map<const Engine::AlphaTexture*, Page> _pages;
    std::vector<Shelf> _shelves;
    std::int64_t _frame = 0;
    int _drawCalls = 0;
    bool _isFull = false;
};

} // namespace Platform
