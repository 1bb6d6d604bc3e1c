#pragma once

#include "Platform/Rendering/SceneryCache.h"

namespace Platform {

/// Draws the world: the kept picture of the scenery, and over it a layer with all that moves.
class WorldPainter {
public:
    explicit WorldPainter(MeshPainter& meshes);

    /// Fills the surface. The list must have a view. Returns the number of draw calls.
    int Draw(const Engine::DrawList& list, const Gl::Target* surface);

private:
    struct Vertex {
        static std::array<Gl::Attribute, 2> Layout();

        Engine::Vector3 Position;
        /// From -1 to 1 across the polygon.
        Engine::Vector2 Corner;
    };

    struct Layer {
        explicit Layer(Gl::Vector2Int size);

        Gl::Texture Color;
        Gl::Target Resolved;
        Gl::Target Scratch;
    };

    void AddPatch(Engine::Vector3 center, Engine::Vector3 across, Engine::Vector3 along);
    void AddBlob(const Engine::BlobShadow& blob, float pixelsPerMetre);

    MeshPainter& _meshes;
    SceneryCache _scenery;
    Gl::Program _sceneryProgram;
    Gl::Program _blobProgram;
    Gl::Program _layerProgram;
    Gl::Batch<Vertex> _patches;
    std::optional<Layer> _layer;
};

} // namespace Platform
