#pragma once

#include "Platform/Rendering/OverlayPainter.h"
#include "Platform/Rendering/WorldPainter.h"

namespace Platform {

/// Turns draw lists into pixels. What it keeps from frame to frame belongs to one run of the application.
class Renderer : Engine::Pinned {
public:
    /// Draws into a target, or into the window if there is none. Returns the number of draw calls.
    int Draw(const Engine::DrawList& list, const Gl::Target* surface, Gl::Vector2Int size);

    /// Has the driver compile the world's shaders and find memory for its textures, so that the first frame that shows
    /// the world need not wait for that. It scribbles on the window, and leaves the world to be drawn from nothing.
    void WarmUp(Gl::Vector2Int size);

    /// Whether the next frames will still sharpen the world, which is stretched after a zoom until they have.
    bool IsPainting() const { return _world && _world->IsPainting(); }
    /// Whether the last frame let a picture at another size stand in for one that a later frame draws: scenery
    /// during and after a zoom, or a sprite while its size changes.
    bool ShowedStandIns() const { return SceneryStandIn() || _overlay.StandIns(); }
    /// Where the last frame showed the scenery from a picture at another scale; nothing if it showed none.
    std::optional<Engine::Box2> SceneryStandIn() const { return _world ? _world->StandIn() : std::nullopt; }
    /// Where the last frame showed sprites at a size near their own; nothing if none did.
    const std::optional<Engine::Box2>& SpriteStandIns() const { return _overlay.StandIns(); }
    /// Throws away every picture that it keeps from frame to frame: of the scenery, of the world, of the interface,
    /// and every sprite and page of glyphs; so that the next frame is drawn from nothing.
    void Forget();

private:
    WorldPainter& World();

    MeshPainter _meshes;
    /// Made at first use, so that the first frame does not wait for it.
    std::optional<WorldPainter> _world;
    OverlayPainter _overlay{_meshes};
};

} // namespace Platform
