#pragma once

#include "Platform/Rendering/OverlayPainter.h"
#include "Platform/Rendering/WorldPainter.h"

namespace Platform {

/// Turns draw lists into pixels. What it keeps from frame to frame belongs to one run of the application.
class Renderer : Engine::Pinned {
public:
    /// Draws into a target, or into the window if there is none. Returns the number of draw calls.
    int Draw(const Engine::DrawList& list, const Gl::Target* surface, Gl::Vector2Int size);

private:
    MeshPainter _meshes;
    /// Made when there first is a camera, so that the start screen does not wait for it.
    std::optional<WorldPainter> _world;
    OverlayPainter _overlay{_meshes};
};

} // namespace Platform
