#pragma once

#include "Platform/Rendering/SceneryCache.h"
#include "Platform/Rendering/WorldPieces.h"

namespace Platform {

/// Draws the world: the kept picture of the scenery, and over it a layer with all that moves.
///
/// The screen as it showed, the interface laid over the world, is kept too, and painted again a tile at a time: only
/// where something that moves, or its shadow, has moved by more than a little since the tile was painted, where the
/// scenery was painted again, where the interface changed, or everywhere once the view or the picture of the scenery
/// changes. Idle visitors sway by less than that, and a played mall has many of them.
class WorldPainter {
public:
    explicit WorldPainter(MeshPainter& meshes);

    /// Paints the world into the kept screen where it changed, and where the interface over it changed (marked tiles of
    /// `Gl::TileGrid`). The list must have a view. Returns the number of draw calls.
    int Draw(const Engine::DrawList& list, const std::vector<bool>& overlayChanged);
    /// The kept screen, which holds its rows from the top.
    const Gl::Target& Screen() const { return _kept->Target; }
    /// The tiles where the last draw left the kept screen without the interface: it is to be laid over them again.
    const std::vector<bool>& Renewed() const { return _renewed; }
    /// Copies the kept screen to the surface.
    void Show(const Gl::Target* surface) const;
    /// Has the next draw paint all of the kept screen, once the screen has shown something else.
    void ForgetShown();
    bool IsPainting() const { return _scenery.IsPainting(); }
    /// Where the last frame showed a stand-in for the scenery, in pixels of the screen: all of it while the scenery
    /// was stretched from a picture at another scale, or where it showed a copy of that picture.
    const std::optional<Engine::Box2>& StandIn() const { return _standIn; }
    /// Throws away the pictures of the scenery, of what moves and of the world.
    void Forget();

private:
    /// Twice as fine as the screen each way. Without a graphics card that smooths edges sooner than multisampling.
    /// Only the tiles being painted are drawn, and the rest holds nothing of use.
    struct Layer {
        explicit Layer(Gl::Vector2Int size);

        Gl::Texture Color;
        Gl::Texture Depth;
        Gl::Target Target;
    };

    /// The screen as it showed, held as a window holds its pixels: upside down, from the top row, and blue first where
    /// the driver can draw so. Without a graphics card, the copy to the window is then a copy of memory, where it would
    /// otherwise be drawn again pixel by pixel.
    struct Kept {
        explicit Kept(Gl::Vector2Int size)
            : Color(size, Gl::WindowOrder(), GL_NEAREST), Target(size, &Color, nullptr) {}

        Gl::Texture Color;
        Gl::Target Target;
    };

    /// How a tile of the world showed a thing that moves, or a blob shadow: enough to tell whether it has moved since.
    struct Seen {
        /// Whether the two show the same, but for less than a small part of a pixel.
        bool IsLike(const Seen& other) const;

        /// The mesh's part; none for a blob.
        const Engine::Mesh::Part* Part = nullptr;
        Engine::Color Highlight;
        /// The corners of its bounds, or of the blob, in pixels of the screen, and as many pixels towards the camera.
        std::array<Engine::Vector3, 8> Corners{};
    };

    /// All that each tile of the world depends on but for what moves: when any of it changes, every tile does.
    struct Setting {
        bool operator==(const Setting&) const = default;

        Engine::Vector2 Center{0};
        float PixelsPerMetre = 0;
        Engine::Vector2 Screen{0};
        const Gl::Texture* Scenery = nullptr;
        Engine::Vector4 Mapping{0};
    };

    /// Into the kept world. The patches are in clip space, and the mapping takes a pixel of the screen to the picture.
    /// The picture is looked at through the sampler, if one is given.
    int DrawPatchesFrom(const Gl::Texture& picture, Engine::Vector4 mapping, const Gl::Sampler* sampler = nullptr);
    /// Marks the tiles of the screen that opaque quads hide wholly.
    void MarkCoveredTiles(std::span<const Engine::Quad> quads, Engine::Vector2 screen);
    /// Notes what each tile that is not hidden shows of what moves and of the blobs, and marks the tiles that have to
    /// be painted again.
    void MarkChangedTiles(const Engine::DrawList& list, const Projection& projection, float pixelsPerMetre);
    /// Notes a thing in the tiles that it may show on, and returns those; empty if they are all hidden.
    Gl::PixelBox Note(const Seen& seen, int cornerCount);
    /// Whether any of some tiles is marked.
    bool IsAnyMarked(const std::vector<bool>& marked, Gl::PixelBox tiles) const;
    /// Turns what a program draws into the kept world upside down, patches given in clip space.
    void TurnUpsideDown(const Gl::Program& program) const;
    /// Calls `visit(index)` for each of some tiles that is not covered.
    template <class Visit>
    void ForEachShownTile(Gl::PixelBox tiles, const Visit& visit) const;
    /// Covers the marked tiles, with as few patches as it can, at a depth in clip space.
    void AddTiles(const std::vector<bool>& marked, float depth);
    /// Adds the parts of a blob that fall on painted tiles, among some.
    void AddBlob(const Engine::BlobShadow& blob, float pixelsPerMetre, const Projection& projection,
                 Gl::PixelBox tiles);

    MeshPainter& _meshes;
    SceneryCache _scenery;
    Gl::Program _pictureProgram;
    Gl::Program _blobProgram;
    Gl::Program _clearProgram;
    Gl::Sampler _nearest{GL_NEAREST};
    Gl::Batch<PatchVertex> _patches;
    std::optional<Layer> _layer;
    std::optional<Kept> _kept;
    Gl::TileGrid _grid;
    std::vector<bool> _covered;
    /// What the tiles show, one tile after another.
    struct Tiled {
        std::span<const Seen> Of(std::size_t tile) const {
            return {Things.data() + Starts[tile], Things.data() + Starts[tile + 1]};
        }

        std::vector<Seen> Things;
        /// Tile i holds the things from Starts[i] to Starts[i + 1].
        std::vector<std::uint32_t> Starts;
    };

    /// Of each tile that is not covered, what it shows now; what the kept world was painted with there; and the next
    /// of those, while it is put together.
    Tiled _now;
    Tiled _held;
    Tiled _next;
    /// This frame's things, with the tiles that they reach, in the order of the list.
    std::vector<std::pair<Seen, Gl::PixelBox>> _seen;
    std::vector<std::uint32_t> _cursors;
    /// Whether the kept screen holds the tile as what it was painted with there, in this setting, and the interface
    /// over it as the interface last changed.
    std::vector<bool> _isHeld;
    Setting _setting;
    /// This frame's tiles to paint, those of them where something moves, and those that the interface is to be laid
    /// over again: the painted ones, and those that it covers where the kept screen held none of it.
    std::vector<bool> _painted;
    std::vector<bool> _moving;
    std::vector<bool> _renewed;
    /// Of each moving instance, and each blob, the tiles it may show on.
    std::vector<Gl::PixelBox> _instanceTiles;
    std::vector<Gl::PixelBox> _blobTiles;
    /// A blob, and its pieces while it is cut to the tiles.
    std::array<std::vector<PatchVertex>, 3> _blobPieces;
    std::optional<Engine::Box2> _standIn;
};

} // namespace Platform
