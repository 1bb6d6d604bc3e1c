#pragma once

#include "Platform/Rendering/SceneryCache.h"

namespace Platform {

/// Draws the world: the kept picture of the scenery, and over it a layer with all that moves.
class WorldPainter {
public:
    explicit WorldPainter(MeshPainter& meshes);

    /// Fills the surface. The list must have a view. Returns the number of draw calls.
    int Draw(const Engine::DrawList& list, const Gl::Target* surface);
    bool IsPainting() const { return _scenery.IsPainting(); }
    /// Whether the last frame showed the scenery stretched, from a picture at another scale.
    bool WasStretched() const { return _wasStretched; }
    /// Throws away the pictures of the scenery and of what moves.
    void Forget();

private:
    struct Vertex {
        static std::array<Gl::Attribute, 2> Layout();

        Engine::Vector3 Position;
        /// From -1 to 1 across the polygon.
        Engine::Vector2 Corner;
    };

    /// Twice as fine as the screen each way. Without a graphics card that smooths edges sooner than multisampling.
    struct Layer {
        explicit Layer(Gl::Vector2Int size);

        Gl::Texture Color;
        Gl::Texture Depth;
        Gl::Target Target;
    };

    /// The patches are in clip space, and the mapping takes a pixel of the screen to the picture.
    int DrawPatchesFrom(const Gl::Texture& picture, Engine::Vector4 mapping);
    void AddPatch(Engine::Vector3 center, Engine::Vector3 across, Engine::Vector3 along);
    /// Marks the tiles of the screen that opaque quads hide wholly, and finds the bands of pixels around the rest.
    void MarkCoveredTiles(std::span<const Engine::Quad> quads, Engine::Vector2 screen);
    /// Marks the tiles of the screen that something moving may cover, and that are not hidden, and gathers what may
    /// show there.
    void MarkMovingTiles(const Engine::DrawList& list, const Projection& projection);
    /// Covers the marked tiles, with as few patches as it can, at a depth in clip space, and wider by a margin there.
    void AddMovingTiles(float depth, Engine::Vector2 margin = Engine::Vector2(0));
    void AddBlob(const Engine::BlobShadow& blob, float pixelsPerMetre, const Projection& projection);

    MeshPainter& _meshes;
    SceneryCache _scenery;
    Gl::Program _pictureProgram;
    Gl::Program _blobProgram;
    Gl::Program _clearProgram;
    Gl::Batch<Vertex> _patches;
    std::optional<Layer> _layer;
    std::vector<bool> _tiles;
    std::vector<bool> _covered;
    /// Of the screen, in pixels, what the tiles that are not covered lie in.
    std::vector<Gl::PixelBox> _open;
    Gl::TileGrid _grid;
    bool _wasStretched = false;
};

} // namespace Platform
