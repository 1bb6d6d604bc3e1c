#pragma once

#include "Platform/Rendering/Atlas.h"

namespace Platform {

/// Draws a frame's quads with one call. Round corners, rims, soft edges, radial fills and clipping are all cut as
/// geometry, so that a pixel costs no more than one look at the atlas.
///
/// The quads are drawn into a picture of their own, which is drawn again only where they change: windows and their
/// shadows pile up many layers, and most frames show the same ones. Over the world it is laid only where the world or
/// the picture changed, since the world keeps what the screen showed.
class OverlayPainter : Engine::Pinned {
public:
    explicit OverlayPainter(MeshPainter& meshes);

    /// Brings the picture up to date and lays all of it over the surface. Returns the number of draw calls.
    int Draw(std::span<const Engine::Quad> quads, const Gl::Target* surface, Gl::Vector2Int size);
    /// Brings the picture up to date with the quads, drawing it again where they changed. Returns the number of draw
    /// calls.
    int Update(std::span<const Engine::Quad> quads, Gl::Vector2Int size);
    /// The tiles of the screen (`Gl::TileGrid`) where the last update changed the picture: where quads changed, came or
    /// went. Whatever lies beneath the picture there has to be shown again before it is laid over.
    const std::vector<bool>& ChangedTiles() const { return _changed; }
    /// Lays the picture over the surface where quads may have drawn: only on the marked tiles, if some are given. The
    /// surface may hold its rows from the top. Returns the number of draw calls.
    int LayOver(std::span<const Engine::Quad> quads, const Gl::Target* surface, const std::vector<bool>* within,
                bool isUpsideDown);
    /// Where the last frame showed sprites at a size near their own, which the next one draws again; nothing if none.
    const std::optional<Engine::Box2>& StandIns() const { return _makeshift; }
    /// Throws away the picture and all that the atlas holds.
    void Forget();
    /// Draws every quad from nothing, as a frame would be without the kept picture: it throws all away first, makes
    /// each sprite and page of glyphs again at its own size, draws all the quads into a picture cleared whole, and
    /// lays all of it over the surface. Returns the number of draw calls.
    int DrawWhole(std::span<const Engine::Quad> quads, const Gl::Target* surface, Gl::Vector2Int size);

private:
    struct Vertex {
        static std::array<Gl::Attribute, 3> Layout();

        Engine::Vector2 Position;
        Engine::Vector2 InAtlas;
        Gl::Rgba Color;
    };

    /// Measured from the centre of the quad, before it is turned; Z is the opacity.
    using Point = Engine::Vector3;
    using Polygon = std::vector<Point>;

    /// How the points of the quad in hand become vertices.
    struct Brush {
        Engine::Vector2 Center;
        Engine::Vector2 Right;
        Engine::Vector2 AtlasCenter;
        Engine::Vector2 AtlasPerPixel;
        Engine::Vector4 Color;
    };

    struct Picture {
        explicit Picture(Gl::Vector2Int size) : Color(size, GL_RGBA8, GL_NEAREST), Target(size, &Color, nullptr) {}

        Gl::Texture Color;
        Gl::Target Target;
    };

    struct PatchVertex {
        static std::array<Gl::Attribute, 1> Layout();

        Engine::Vector2 Position;
    };

    /// How the quads differ from those in the picture, or show something that has changed since.
    enum class Change {
        /// The picture stands.
        None,
        /// Only where nothing shows, beyond the screen or outside a clip: the quads are kept, but nothing is drawn.
        OutOfSight,
        /// The picture is drawn again on the changed tiles.
        Here,
    };

    /// Marks the tiles that the change reaches.
    Change Changed(std::span<const Engine::Quad> quads);
    /// Clears a part of the picture, and draws again there the quads that reach it.
    void Redraw(std::span<const Engine::Quad> quads, Gl::PixelBox within);
    void Keep(std::span<const Engine::Quad> quads);
    void Flush();
    void Add(const Engine::Quad& quad);
    Engine::Box2 PlaceInAtlas(const Engine::Quad& quad);
    void KeepWithin(const Engine::Box2& clip);
    void AddShape(const Engine::Quad& quad, Engine::Vector2 half);
    void AddBand(const Polygon& outer, const Polygon& inner);
    void AddPolygon(std::span<const Point> points);

    Atlas _atlas;
    Gl::Program _program;
    Gl::Program _layingOver;
    Gl::Batch<Vertex> _batch;
    Gl::Batch<PatchVertex> _patches;
    std::optional<Picture> _picture;
    std::vector<Engine::Quad> _pictured;
    /// Of each quad's sprite, and its texture's version.
    std::vector<std::pair<Engine::Sprite, std::uint32_t>> _picturedContents;
    /// Where pictures stood in for other sizes, to be drawn again at their own.
    std::optional<Engine::Box2> _makeshift;
    /// While the picture is drawn again, the part that is.
    std::optional<Gl::PixelBox> _within;
    std::vector<bool> _changed;
    std::vector<bool> _tiles;
    const Gl::Target* _surface = nullptr;
    Gl::Vector2Int _size{0};
    int _drawCalls = 0;
    Brush _brush{};
    /// Lines that cut the quad in hand. A point is kept where x * X + y * Y + Z is not below 0.
    std::vector<Engine::Vector3> _cuts;
    std::array<Polygon, 2> _contours;
    std::array<Polygon, 2> _pieces;
};

} // namespace Platform
