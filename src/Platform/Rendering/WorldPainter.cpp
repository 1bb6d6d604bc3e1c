#include "Platform/Rendering/WorldPainter.h"

#include <algorithm>
#include <limits>

namespace Platform {

using namespace Engine;

namespace {

constexpr int LayerFineness = 2;
/// A tile is painted again once something on it has moved by more than this many pixels since it was painted: idle
/// visitors sway by less, and an edge that far off looks no different.
constexpr float StillWithin = 0.1F;

/// Clears a tile of the layer to the depth of the scenery there, so that the depth test hides what the scenery hides.
/// The depth is set a step of the 24-bit buffer beyond the scenery's, so that what lies at the scenery's own depth is
/// drawn, as a test that passes at equal depths draws it.
constexpr const char* ClearFragmentShader = R"(
uniform sampler2D backdrop;
uniform vec4 mapping;
out vec4 result;
void main() {
    result = vec4(0.0);
    gl_FragDepth = min(texture(backdrop, gl_FragCoord.xy * mapping.xy + mapping.zw).r + 1.25 / 16777215.0, 1.0);
})";

/// The parts of the screen that a quad hides wholly: none unless it is of one opaque colour, upright and whole. A round
/// corner leaves two rectangles, one across and one upright.
std::array<std::optional<Box2>, 2> OpaqueParts(const Quad& quad) {
    const bool isOpaque = quad.Picture == nullptr && quad.Texture == nullptr && quad.Tint.A >= 1 &&
                          quad.RotationDegrees == 0 && quad.RadialFill >= 1 && quad.RimWidth <= 0;
    if (!isOpaque) {
        return {};
    }
    // The edge is smoothed over a pixel beyond the soft part.
    const float edge = quad.Softness + 1;
    const float corner = std::max({quad.CornerRadii.x, quad.CornerRadii.y, quad.CornerRadii.z, quad.CornerRadii.w});
    std::array<std::optional<Box2>, 2> parts;
    for (std::size_t i = 0; i < 2; ++i) {
        const Vector2 inset = Vector2(edge) + (i == 0 ? Vector2(0, corner) : Vector2(corner, 0));
        Box2 part{quad.Area.Min + inset, quad.Area.Max - inset};
        if (quad.Clip) {
            part = {glm::max(part.Min, quad.Clip->Min), glm::min(part.Max, quad.Clip->Max)};
        }
        if (!part.IsEmpty()) {
            parts[i] = part;
        }
    }
    return parts;
}

/// The tiles of a grid that an area of the screen reaches, with a pixel's margin.
Gl::PixelBox TilesReached(const Gl::TileGrid& grid, Vector2 low, Vector2 high) {
    return Gl::PixelBox::Around({(low - 1.0F) / float(Gl::TileGrid::Side), (high + 1.0F) / float(Gl::TileGrid::Side)})
        .Within(grid.All());
}

void CutAt(const std::vector<PatchVertex>& points, int axis, float at, float side, std::vector<PatchVertex>& kept) {
    const auto distance = [=](const PatchVertex& point) { return side * (point.Position[axis] - at); };
    kept.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PatchVertex& from = points[i];
        const PatchVertex& to = points[(i + 1) % points.size()];
        if (distance(from) >= 0) {
            kept.push_back(from);
        }
        if ((distance(from) >= 0) != (distance(to) >= 0)) {
            const float share = distance(from) / (distance(from) - distance(to));
            kept.push_back({glm::mix(from.Position, to.Position, share), glm::mix(from.Corner, to.Corner, share)});
        }
    }
}

} // namespace

WorldPainter::Layer::Layer(Vector2Int size)
    : Color(size, GL_RGBA8, GL_LINEAR), Depth(size, GL_DEPTH_COMPONENT24, GL_NEAREST), Target(size, &Color, &Depth) {}

bool WorldPainter::Seen::IsLike(const Seen& other) const {
    if (Part != other.Part || Highlight != other.Highlight) {
        return false;
    }
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const Vector3 off = glm::abs(Corners[i] - other.Corners[i]);
        if (std::max({off.x, off.y, off.z}) > StillWithin) {
            return false;
        }
    }
    return true;
}

WorldPainter::WorldPainter(MeshPainter& meshes)
    : _meshes(meshes),
      _scenery(meshes),
      _pictureProgram(WorldShaders::Patch, WorldShaders::Picture),
      _blobProgram(WorldShaders::Patch, WorldShaders::Blob),
      _clearProgram(WorldShaders::Patch, ClearFragmentShader) {}

void WorldPainter::Forget() {
    _scenery.Forget();
    ForgetShown();
}

void WorldPainter::ForgetShown() {
    _isHeld.assign(_isHeld.size(), false);
    _setting = {};
}

int WorldPainter::Draw(const DrawList& list, const std::vector<bool>& overlayChanged) {
    const View view = OnWholePixels(*list.View);
    const Vector2Int size = view.ScreenSize;
    const Vector2 half = view.ScreenSize * 0.5F / view.PixelsPerMetre;
    const Projection projection{View::Turn(), {view.Center - half, view.Center + half}};
    int drawCalls = _scenery.Update(list, view);
    const Backdrop backdrop = _scenery.Backdrop(view);
    const bool isCopied = _scenery.CanCopy(view);
    _standIn = _scenery.StandIn(view);

    if (!_layer || _layer->Target.Size() != size * LayerFineness) {
        _layer.emplace(size * LayerFineness);
        _kept.emplace(size);
        _setting = {};
    }
    // Nothing of the world is drawn where opaque panels hide it.
    MarkCoveredTiles(list.Quads, view.ScreenSize);
    if (const Setting setting{view.Center, view.PixelsPerMetre, view.ScreenSize, &_scenery.Color(), backdrop.Mapping};
        setting != _setting || _isHeld.size() != _grid.Size()) {
        _setting = setting;
        _isHeld.assign(_grid.Size(), false);
        _held.Things.clear();
        _held.Starts.assign(_grid.Size() + 1, 0);
    }
    // Where the interface changed, what it showed before has to go.
    if (overlayChanged.size() != _isHeld.size()) {
        _isHeld.assign(_grid.Size(), false);
    } else {
        for (std::size_t i = 0; i < _isHeld.size(); ++i) {
            _isHeld[i] = _isHeld[i] && !overlayChanged[i];
        }
    }
    if (const Box2 repainted = _scenery.Repainted(view); !repainted.IsEmpty()) {
        _grid.Mark(_isHeld, _grid.Reached(repainted), false);
    }
    MarkChangedTiles(list, projection, view.PixelsPerMetre);

    // Only the tiles that are painted need to be clear. A pixel of the screen looks at the four of the layer that it
    // covers, which lie in its own tile: nothing beyond the tiles is cleared, which saves a quarter of the clearing.
    const Backdrop inLayer{backdrop.Depth, backdrop.Mapping / Vector4(LayerFineness, LayerFineness, 1, 1)};
    _layer->Target.Bind();
    Gl::SetMode(Gl::Mode::Overwrite);
    _clearProgram.Use();
    _clearProgram.Set("toClip", Matrix(1));
    _clearProgram.Set("backdrop", inLayer.Depth, 0);
    _clearProgram.Set("mapping", inLayer.Mapping);
    AddTiles(_moving, 1);
    drawCalls += _patches.Flush();
    _meshes.Begin(projection, projection.Area);
    for (std::size_t i = 0; i < list.Moving.size(); ++i) {
        if (IsAnyMarked(_moving, _instanceTiles[i])) {
            _meshes.Add(list.Moving[i]);
        }
        // After a pan every tile is painted again, and a single draw would have the driver hold all the visitors'
        // faces at once.
        _meshes.DrawIfMany([&] { drawCalls += _meshes.DrawMoving(); });
    }
    drawCalls += _meshes.DrawMoving();

    // The scenery, the blobs on it and what moves, into the kept world where it changed.
    Gl::BindSurface(&_kept->Target, size);
    Gl::SetMode(Gl::Mode::Replace);
    AddTiles(_painted, 0);
    // At the picture's own scale each pixel falls on the middle of a texel, where smoothing gives that texel alone, but
    // looks at four.
    drawCalls += DrawPatchesFrom(_scenery.Color(), backdrop.Mapping, isCopied ? &_nearest : nullptr);
    Gl::SetMode(Gl::Mode::Blended);
    _blobProgram.Use();
    TurnUpsideDown(_blobProgram);
    _blobProgram.Set("backdrop", backdrop.Depth, 0);
    _blobProgram.Set("mapping", backdrop.Mapping);
    for (std::size_t i = 0; i < list.Shadows.size(); ++i) {
        if (!_blobTiles[i].IsEmpty()) {
            AddBlob(list.Shadows[i], view.PixelsPerMetre, projection, _blobTiles[i]);
        }
    }
    drawCalls += _patches.Flush();
    AddTiles(_moving, 0);
    drawCalls += DrawPatchesFrom(_layer->Color, {1.0F / view.ScreenSize, 0, 0});
    _next.Things.clear();
    _next.Starts.clear();
    for (std::size_t i = 0; i < _grid.Size(); ++i) {
        _next.Starts.push_back(static_cast<std::uint32_t>(_next.Things.size()));
        const std::span<const Seen> held = _renewed[i] ? _now.Of(i) : _held.Of(i);
        _next.Things.insert(_next.Things.end(), held.begin(), held.end());
        _isHeld[i] = _isHeld[i] || _renewed[i];
    }
    _next.Starts.push_back(static_cast<std::uint32_t>(_next.Things.size()));
    std::swap(_held, _next);
    return drawCalls;
}

void WorldPainter::Show(const Gl::Target* surface) const {
    _kept->Target.CopyUpsideDownTo(surface, {{0, 0}, _kept->Target.Size()}, {0, 0});
}

int WorldPainter::DrawPatchesFrom(const Gl::Texture& picture, Vector4 mapping, const Gl::Sampler* sampler) {
    _pictureProgram.Use();
    TurnUpsideDown(_pictureProgram);
    _pictureProgram.Set("picture", picture, 0);
    _pictureProgram.Set("mapping", mapping);
    if (sampler != nullptr) {
        sampler->Bind(0);
    }
    const int drawCalls = _patches.Flush();
    Gl::Sampler::Unbind(0);
    return drawCalls;
}

void WorldPainter::TurnUpsideDown(const Gl::Program& program) const {
    Matrix upsideDown(1);
    upsideDown[1][1] = -1;
    program.Set("toClip", upsideDown);
    program.Set("rows", Vector2(_kept->Target.Size().y, -1));
}

void WorldPainter::MarkCoveredTiles(std::span<const Quad> quads, Vector2 screen) {
    const Gl::TileGrid grid(Vector2Int{screen});
    _grid = grid;
    _covered.assign(grid.Size(), false);
    for (const Quad& quad : quads) {
        for (const std::optional<Box2>& part : OpaqueParts(quad)) {
            if (!part) {
                continue;
            }
            grid.Mark(_covered, grid.Inside(*part));
        }
    }
}

void WorldPainter::MarkChangedTiles(const DrawList& list, const Projection& projection, float pixelsPerMetre) {
    _seen.clear();
    const auto toScreen = [&](Vector3 onPlane) {
        return Vector3((Vector2(onPlane) - projection.Area.Min) * pixelsPerMetre, onPlane.z * pixelsPerMetre);
    };
    _instanceTiles.clear();
    for (const MeshInstance& instance : list.Moving) {
        const Matrix toPlane = projection.Turn * instance.Placement;
        const Box3& bounds = instance.Part->Bounds;
        Seen seen{instance.Part, instance.Highlight};
        for (std::size_t i = 0; i < seen.Corners.size(); ++i) {
            const Vector3 corner((i & 1U) != 0 ? bounds.Max.x : bounds.Min.x,
                                 (i & 2U) != 0 ? bounds.Max.y : bounds.Min.y,
                                 (i & 4U) != 0 ? bounds.Max.z : bounds.Min.z);
            seen.Corners[i] = toScreen(toPlane * Vector4(corner, 1));
        }
        _instanceTiles.push_back(Note(seen, 8));
    }
    _blobTiles.clear();
    for (const BlobShadow& blob : list.Shadows) {
        const BlobPatch patch = BlobPatch::Of(blob, pixelsPerMetre);
        Seen seen;
        int i = 0;
        for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
            seen.Corners[i++] =
                toScreen(projection.Turn * Vector4(patch.Center + patch.Across * corner.x + patch.Along * corner.y, 1));
        }
        _blobTiles.push_back(Note(seen, 4));
    }

    // Each tile's things in the order of the list, one tile after another.
    _now.Starts.assign(_grid.Size() + 1, 0);
    for (const auto& [seen, tiles] : _seen) {
        ForEachShownTile(tiles, [&](std::size_t i) { ++_now.Starts[i + 1]; });
    }
    for (std::size_t i = 0; i < _grid.Size(); ++i) {
        _now.Starts[i + 1] += _now.Starts[i];
    }
    _now.Things.resize(_now.Starts.back());
    _cursors.assign(_now.Starts.begin(), _now.Starts.end() - 1);
    for (const auto& [seen, tiles] : _seen) {
        ForEachShownTile(tiles, [&](std::size_t i) { _now.Things[_cursors[i]++] = seen; });
    }

    _painted.assign(_grid.Size(), false);
    _moving.assign(_grid.Size(), false);
    _renewed.assign(_grid.Size(), false);
    for (std::size_t i = 0; i < _grid.Size(); ++i) {
        // The interface hides the world there, and is all that the kept screen needs to hold.
        if (_covered[i]) {
            _renewed[i] = !_isHeld[i];
            continue;
        }
        const std::span<const Seen> now = _now.Of(i);
        _painted[i] = !_isHeld[i] || !std::ranges::equal(now, _held.Of(i), &Seen::IsLike);
        _moving[i] = _painted[i] && std::ranges::any_of(now, [](const Seen& seen) { return seen.Part != nullptr; });
        _renewed[i] = _painted[i];
    }
    // What falls on tiles that are not painted is left out.
    for (std::vector<Gl::PixelBox>* reached : {&_instanceTiles, &_blobTiles}) {
        for (Gl::PixelBox& tiles : *reached) {
            if (!IsAnyMarked(_painted, tiles)) {
                tiles = {};
            }
        }
    }
}

Gl::PixelBox WorldPainter::Note(const Seen& seen, int cornerCount) {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < cornerCount; ++i) {
        low = glm::min(low, Vector2(seen.Corners[i]));
        high = glm::max(high, Vector2(seen.Corners[i]));
    }
    const Gl::PixelBox tiles = TilesReached(_grid, low, high);
    bool isShown = false;
    ForEachShownTile(tiles, [&](std::size_t) { isShown = true; });
    if (!isShown) {
        return {};
    }
    _seen.emplace_back(seen, tiles);
    return tiles;
}

bool WorldPainter::IsAnyMarked(const std::vector<bool>& marked, Gl::PixelBox tiles) const {
    for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
        for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
            if (marked[_grid.Index(x, y)]) {
                return true;
            }
        }
    }
    return false;
}

template <class Visit>
void WorldPainter::ForEachShownTile(Gl::PixelBox tiles, const Visit& visit) const {
    for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
        for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
            if (const std::size_t i = _grid.Index(x, y); !_covered[i]) {
                visit(i);
            }
        }
    }
}

void WorldPainter::AddTiles(const std::vector<bool>& marked, float depth) {
    const Vector2 half = _grid.HalfInClipSpace();
    _grid.ForEachRect(marked, [&](Gl::PixelBox tiles) {
        const Vector2 center = Vector2(tiles.Min + tiles.Max) * half - 1.0F;
        const Vector2 size = Vector2(tiles.Size()) * half;
        AddPatch(_patches, {center, depth}, {size.x, 0, 0}, {0, size.y, 0});
    });
}

void WorldPainter::AddBlob(const BlobShadow& blob, float pixelsPerMetre, const Projection& projection,
                           Gl::PixelBox tiles) {
    const BlobPatch patch = BlobPatch::Of(blob, pixelsPerMetre);
    const Matrix toClip = projection.ToClip();
    std::vector<PatchVertex>& whole = _blobPieces[0];
    whole.clear();
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        whole.push_back(
            {Vector3(toClip * Vector4(patch.Center + patch.Across * corner.x + patch.Along * corner.y, 1)), corner});
    }
    // Cut to each run of painted tiles that it reaches: the tiles that are kept have it already.
    const Vector2 tileInClip = 2.0F * _grid.HalfInClipSpace();
    std::vector<PatchVertex>& piece = _blobPieces[1];
    std::vector<PatchVertex>& cut = _blobPieces[2];
    for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
        for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
            const int first = x;
            while (x < tiles.Max.x && _painted[_grid.Index(x, y)]) {
                ++x;
            }
            if (x == first) {
                continue;
            }
            const Vector2 low = Vector2(first, y) * tileInClip - 1.0F;
            const Vector2 high = Vector2(x, y + 1) * tileInClip - 1.0F;
            CutAt(whole, 0, low.x, 1, piece);
            CutAt(piece, 0, high.x, -1, cut);
            CutAt(cut, 1, low.y, 1, piece);
            CutAt(piece, 1, high.y, -1, cut);
            if (cut.size() >= 3) {
                std::ranges::copy(cut, _patches.AddPolygon(cut.size()).begin());
            }
        }
    }
}

} // namespace Platform
