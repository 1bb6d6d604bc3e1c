#pragma once

#include "Platform/Rendering/MeshPainter.h"

#include <optional>

namespace Platform {

/// The finished picture of the scenery around the screen, with its depth and its shadow map.
///
/// The camera never turns, so the picture stays right while it pans. The textures wrap around, and only the strips
/// that come into view, and the places where something changed, are painted. In the middle of a zoom the picture is
/// stretched for a few frames at a time.
class SceneryCache {
public:
    explicit SceneryCache(MeshPainter& painter) : _painter(painter) {}

    /// Brings the picture up to date for a view whose edges lie on whole pixels. Returns the number of draw calls.
    int Update(const Engine::DrawList& list, const Engine::View& view);

    const Gl::Texture& Color() const { return _surface->Color; }
    Platform::Backdrop Backdrop(const Engine::View& view) const;
    /// Fills the surface with the view by copying, which is much the quickest way. False, and does nothing, while the
    /// picture has to be stretched.
    bool TryCopy(const Engine::View& view, const Gl::Target* surface) const;

private:
    struct Surface {
        explicit Surface(Gl::Vector2Int size);

        Gl::Texture Color;
        Gl::Texture Depth;
        Gl::Target Kept;
        Gl::Target Scratch;
    };

    struct Known {
        std::uint64_t Id;
        Engine::Box3 Bounds;
    };

    /// The box around all that has come or gone since the last call.
    Engine::Box3 TakeChanges(const Engine::DrawList& list);
    void UpdateShadows(const Engine::DrawList& list, const Engine::Box3& changes, Engine::Box2 pictured);
    void CastShadows(const Engine::DrawList& list, Engine::Box2 area);
    void ChooseScale(float pixelsPerMetre);
    /// Areas are pixels of the picture plane.
    Engine::Box2 InMetres(Gl::PixelBox area) const;
    void Paint(const Engine::DrawList& list, Gl::PixelBox area);

    MeshPainter& _painter;
    ShadowMap _shadows{4096};
    std::optional<Surface> _surface;
    std::vector<Known> _known;
    Engine::Color _background;
    Gl::PixelBox _painted;
    /// Pixels per metre, of the picture and of the previous frame's view.
    float _scale = 0;
    float _viewScale = 0;
    int _drawCalls = 0;
};

} // namespace Platform
