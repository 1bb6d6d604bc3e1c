#pragma once

#include "Platform/Rendering/MeshPainter.h"
#include "Platform/Rendering/WorldPieces.h"

#include <array>
#include <optional>

namespace Platform {

/// How the scenery takes its sunlight, the same for every picture of it, so that pictures painted apart match.
namespace SceneryLight {

/// Of the kept picture of the scenery, for a screen: a little larger, so that it moves on in steps.
Gl::Vector2Int PictureSize(Gl::Vector2Int screen);
/// Metres a texel of the shadow map while a picture of that size and scale is painted: the finest for which the
/// shadow map would reach across the sun's view of all of the picture a few times over.
float ShadowTexel(Gl::Vector2Int pictureSize, float scale);
/// The part of the sun's plane that the shadow map has to hold, with texels of that size, while a part of the picture
/// plane is painted: all that may show there, and what the soft edges of its shadows look at.
Engine::Box2 Needed(Engine::Box2 shown, float texel);
bool CastsShadow(const Engine::Box3& bounds);

} // namespace SceneryLight

/// The finished picture of the scenery around the screen, with its depth.
///
/// The camera never turns, so the picture stays right while it pans. The textures wrap around, and only the strips
/// that come into view, and the places where something changed, are painted. In the middle of a zoom the picture is
/// stretched for a few frames at a time, while a second one at the new scale starts from a copy of it and is painted a
/// band in each frame; the two change places once the screen would show none of the copy.
///
/// The picture is painted a piece at a time, through a small multisampled buffer, and a shadow map holds only the
/// sunlight of the pieces being painted. How fine the shadows are follows the scale of the picture alone, so each
/// picture has a shadow map of its own: while both are painted in one frame, one map would be cast again whole each
/// time the other picture's piece came next.
class SceneryCache {
public:
    explicit SceneryCache(MeshPainter& painter);

    /// Brings the picture up to date for a view whose edges lie on whole pixels. Returns the number of draw calls.
    int Update(const Engine::DrawList& list, const Engine::View& view);

    /// As if it had just been made, but for the memory of its textures.
    void Forget();

    const Gl::Texture& Color() const { return Shown().Color; }
    /// Whether the picture for the last view is still being painted, while another stands in for it.
    bool IsPainting() const { return !_isComplete; }
    Platform::Backdrop Backdrop(const Engine::View& view) const;
    /// Where the screen shows a stand-in for the scenery, in pixels of the screen: all of it while the picture is
    /// stretched, else where it holds a copy of the other one that has yet to be painted properly.
    std::optional<Engine::Box2> StandIn(const Engine::View& view) const;
    /// Whether the picture is at the view's own scale, so that it can be copied, which is much the quickest way; else
    /// it has to be stretched.
    bool CanCopy(const Engine::View& view) const { return Shown().Scale == view.PixelsPerMetre; }
    /// Fills part of the surface, in pixels of the screen, with the view. Only while it can copy.
    void Copy(const Engine::View& view, const Gl::Target* surface, Gl::PixelBox part) const;
    /// Where the last update painted the picture that is shown, in pixels of the screen, with what a pixel there may
    /// look at; empty if it painted none of it.
    Engine::Box2 Repainted(const Engine::View& view) const;

private:
    /// Colour and depth, in textures.
    struct Surface {
        explicit Surface(Gl::Vector2Int size);

        Gl::Texture Color;
        Gl::Texture Depth;
        Gl::Target Kept;
    };

    /// A multisampled buffer that the scenery is painted into, and where it is resolved before it is copied into place.
    struct Scratch {
        explicit Scratch(Gl::Vector2Int size) : Samples(size), Resolved(size) {}

        Gl::Target Samples;
        Surface Resolved;
    };

    /// The sunlight of the pieces of one picture being painted.
    struct Sunlight {
        /// Enough for the sun's view of all of the picture on a phone held upright; on other screens, for the pieces
        /// being painted. Like the pictures it wraps around, so that it moves on by drawing only what it comes to hold.
        /// Made when the picture is first painted.
        std::optional<ShadowMap> Map;
        /// Metres a texel of the shadow map, whatever part it holds; 0 until something is painted.
        float Texel = 0;
        /// The texels of the sun's plane that it holds, counted from the plane's origin.
        Gl::PixelBox Held;
    };

    struct Picture : Surface {
        using Surface::Surface;

        /// In pixels of the picture plane, at the scale.
        Gl::PixelBox Painted;
        /// Of what it holds, what was copied from the other picture, scaled, and is still to be painted properly.
        Gl::PixelBox Copied;
        /// Pixels per metre; 0 for none.
        float Scale = 0;
    };

    struct Known {
        std::uint64_t Id;
        Engine::Box3 Bounds;
        /// Around the bounds on the picture plane, in metres.
        Engine::Box2 OnPicture;
        /// Of the faces that the camera sees.
        std::size_t Corners = 0;
    };
    /// Which way a band of the picture grows away from what it holds.
    enum class Side {
        Up,
        Down,
        Left,
        Right,
    };

    /// The box around all that has come or gone since the last call.
    Engine::Box3 TakeChanges(const Engine::DrawList& list);
    float ShadowTexelFor(float scale) const;
    /// Brings what the shadow maps hold up to date with the changes.
    void UpdateShadows(const Engine::DrawList& list, const Engine::Box3& changes);
    /// Draws a shadow map where it has to, so that it holds the sunlight of a part of the sun's plane. For a piece that
    /// can wait, no more than the frame has left for casting; returns whether the map holds all of that part.
    bool CoverShadows(const Engine::DrawList& list, Sunlight& sunlight, Engine::Box2 area, bool canWait);
    /// Whether the shadow map holds the sunlight of a part of the picture, in pixels of its plane, as far as it can
    /// hold it at once. If not, it is cast as far as the frame allows, and the part waits.
    bool IsSunlit(const Engine::DrawList& list, Picture& picture, Gl::PixelBox area);
    /// Draws a shadow map anew in some of the texels that it holds, counted from the sun plane's origin.
    void CastShadows(const Engine::DrawList& list, Sunlight& sunlight, Gl::PixelBox texels);
    float ChooseScale(const Engine::View& view);
    /// The part of the picture plane, at the picture's scale, that the picture should hold for the view.
    Gl::PixelBox Wanted(const Picture& picture, const Engine::View& view) const;
    /// Whether the picture, stretched, still covers the view.
    bool Covers(const Picture& picture, const Engine::View& view) const;
    /// The part of the picture plane, at the picture's scale, that the screen shows, in whole steps.
    Gl::PixelBox Seen(const Picture& picture, const Engine::View& view) const;
    enum class Role {
        Shown,
        /// Shown while the picture at the new scale is painted.
        StandingIn,
        /// Painted at the new scale.
        Coming,
    };
    /// Paints the places that changed, and a band of what the picture lacks for the view, which leaves the painted
    /// part a rectangle. Of the shown picture, all that the screen shows first; of one to come, what the screen will
    /// show first.
    void BringUp(Picture& picture, const Engine::DrawList& list, const Engine::View& view, const Engine::Box3& changes,
                 Role role);
    /// The picture at the new scale takes the place of the one shown, which is of no more use.
    void TakeOver();
    /// Begins a picture at a new scale with what the other one holds, so that it has to paint only what that lacks.
    void Seed(Picture& picture, const Picture& from, const Engine::View& view);
    /// Cuts a band back towards what the picture holds, a stride at a time, until it holds no more corners of the
    /// scenery than the frame may still paint, or is a stride deep.
    Gl::PixelBox WithinCorners(Gl::PixelBox band, Side side, float scale) const;
    /// Areas are pixels of the picture plane.
    static Engine::Box2 InMetres(Gl::PixelBox area, float scale);
    void Paint(const Engine::DrawList& list, Picture& picture, Gl::PixelBox area);
    /// Paints part of one lap of the picture's texture, split as the scratch buffer and the shadow map need.
    void PaintPiece(const Engine::DrawList& list, Picture& picture, Gl::PixelBox texels, Gl::Vector2Int origin,
                    const Scratch& scratch);
    const Picture& Shown() const { return *_pictures[_shown]; }
    Sunlight& SunlightOf(const Picture& picture) { return _sunlight[&picture == &*_pictures[0] ? 0 : 1]; }
    /// With a map, and texels of the size that the picture's scale asks for: the shadows of a picture are as fine
    /// wherever and whenever it is painted, so that its pieces match.
    Sunlight& SunlightFor(const Picture& picture);

    MeshPainter& _painter;
    Gl::Program _copyProgram;
    Gl::Batch<PatchVertex> _patch;
    /// Of each picture, by the same index.
    std::array<Sunlight, 2> _sunlight;
    Gl::Vector2Int _pictureSize{0};
    std::array<std::optional<Picture>, 2> _pictures;
    std::size_t _shown = 0;
    /// With room for a band of the picture across, and for a strip of it upright, which panning paints.
    std::optional<Scratch> _band;
    std::optional<Scratch> _strip;
    std::vector<Known> _known;
    Engine::Color _background;
    /// Pixels per metre of the previous frame's view.
    float _viewScale = 0;
    bool _isZoomingOut = false;
    bool _isComplete = false;
    int _drawCalls = 0;
    /// Texels and corners that this frame may still paint beyond what the screen needs, and texels of the shadow maps
    /// that it may still cast for pieces that can wait.
    int _budget = 0;
    float _cornerBudget = 0;
    float _castBudget = 0;
    /// Corners of the scenery painted into the pictures so far.
    std::size_t _cornersPainted = 0;
    /// Of the picture shown, in pixels of its plane: what this update painted.
    Engine::Box2 _repainted;
};

} // namespace Platform
