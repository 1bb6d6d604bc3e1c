#pragma once

#include "Platform/Rendering/MeshPainter.h"

#include <array>
#include <optional>

namespace Platform {

/// The finished picture of the scenery around the screen, with its depth and its shadow map.
///
/// The camera never turns, so the picture stays right while it pans. The textures wrap around, and only the strips
/// that come into view, and the places where something changed, are painted. In the middle of a zoom the picture is
/// stretched for a few frames at a time, while a second one is painted at the new scale a band in each frame; the two
/// change places when it is done.
class SceneryCache {
public:
    explicit SceneryCache(MeshPainter& painter) : _painter(painter) {}

    /// Brings the picture up to date for a view whose edges lie on whole pixels. Returns the number of draw calls.
    int Update(const Engine::DrawList& list, const Engine::View& view);

    const Gl::Texture& Color() const { return Shown().Color; }
    /// Whether the picture for the last view is still being painted, while another stands in for it.
    bool IsPainting() const { return !_isComplete; }
    Platform::Backdrop Backdrop(const Engine::View& view) const;
    /// Fills the surface with the view by copying, which is much the quickest way. False, and does nothing, while the
    /// picture has to be stretched.
    bool TryCopy(const Engine::View& view, const Gl::Target* surface) const;

private:
    struct Picture {
        explicit Picture(Gl::Vector2Int size);

        Gl::Texture Color;
        Gl::Texture Depth;
        Gl::Target Kept;
        /// In pixels of the picture plane, at the scale.
        Gl::PixelBox Painted;
        /// Pixels per metre; 0 for none.
        float Scale = 0;
    };

    struct Known {
        std::uint64_t Id;
        Engine::Box3 Bounds;
    };

    /// The box around all that has come or gone since the last call.
    Engine::Box3 TakeChanges(const Engine::DrawList& list);
    void UpdateShadows(const Engine::DrawList& list, const Engine::Box3& changes, Engine::Box2 pictured);
    void CastShadows(const Engine::DrawList& list, Engine::Box2 area);
    float ChooseScale(float pixelsPerMetre);
    /// The part of the picture plane, at the picture's scale, that the picture should hold for the view.
    Gl::PixelBox Wanted(const Picture& picture, const Engine::View& view) const;
    /// Whether the picture, stretched, still covers the view.
    bool Covers(const Picture& picture, const Engine::View& view) const;
    /// Paints the places that changed, and a band of what the picture lacks for the view, which leaves the painted
    /// part a rectangle. Of the shown picture, all that the screen shows first.
    void BringUp(Picture& picture, const Engine::DrawList& list, const Engine::View& view, const Engine::Box3& changes,
                 bool isShown);
    /// Areas are pixels of the picture plane.
    static Engine::Box2 InMetres(Gl::PixelBox area, float scale);
    void Paint(const Engine::DrawList& list, Picture& picture, Gl::PixelBox area);
    const Picture& Shown() const { return *_pictures[_shown]; }

    MeshPainter& _painter;
    ShadowMap _shadows{4096};
    std::array<std::optional<Picture>, 2> _pictures;
    std::size_t _shown = 0;
    std::optional<Gl::Target> _scratch;
    std::vector<Known> _known;
    Engine::Color _background;
    /// Pixels per metre of the previous frame's view.
    float _viewScale = 0;
    bool _isComplete = false;
    int _drawCalls = 0;
};

} // namespace Platform
