#pragma once

#include "Platform/Rendering/OverlayPainter.h"
#include "Platform/Rendering/WorldPieces.h"

#include <optional>

namespace Platform {

/// Draws each frame from nothing and whole, to check the Renderer's frames against: it keeps no picture from one
/// frame to the next, and leaves nothing out for being hidden. The scenery is painted in one piece with its shadows
/// cast afresh, all that moves is drawn, every sprite and page of glyphs is made again, and every quad is drawn.
/// Only the drawing itself is shared with the Renderer: shaders, meshes, and the shapes of quads.
class ReferenceRenderer : Engine::Pinned {
public:
    ReferenceRenderer();

    void Draw(const Engine::DrawList& list, const Gl::Target& surface);

private:
    /// Colour and depth in textures, the depth for what moves to be hidden by.
    struct Picture {
        explicit Picture(Gl::Vector2Int size);

        Gl::Texture Color;
        Gl::Texture Depth;
        Gl::Target Target;
    };

    void DrawWorld(const Engine::DrawList& list, const Gl::Target& surface);

    MeshPainter _meshes;
    OverlayPainter _overlay{_meshes};
    Gl::Program _pictureProgram;
    Gl::Program _blobProgram;
    Gl::Batch<PatchVertex> _patches;
};

} // namespace Platform
