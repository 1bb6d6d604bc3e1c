#include "Platform/Rendering/WorldPainter.h"

#include "Platform/Rendering/WorldPieces.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace Platform {

using namespace Engine;

namespace {

constexpr int LayerFineness = 2;

constexpr const char* ClearFragmentShader = R"(
out vec4 result;
void main() {
    result = vec4(0.0);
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

} // namespace

std::array<Gl::Attribute, 2> WorldPainter::Vertex::Layout() {
    return {{{3, GL_FLOAT, offsetof(Vertex, Position)}, {2, GL_FLOAT, offsetof(Vertex, Corner)}}};
}

WorldPainter::Layer::Layer(Vector2Int size)
    : Color(size, GL_RGBA8, GL_LINEAR), Depth(size, GL_DEPTH_COMPONENT24, GL_NEAREST), Target(size, &Color, &Depth) {}

WorldPainter::WorldPainter(MeshPainter& meshes)
    : _meshes(meshes),
      _scenery(meshes),
      _pictureProgram(WorldShaders::Patch, WorldShaders::Picture),
      _blobProgram(WorldShaders::Patch, WorldShaders::Blob),
      _clearProgram(WorldShaders::Patch, ClearFragmentShader) {}

void WorldPainter::Forget() {
    _scenery.Forget();
    if (_layer) {
        _layer->Target.Clear({0, 0, 0, 0});
    }
}

int WorldPainter::Draw(const DrawList& list, const Gl::Target* surface) {
    const View view = OnWholePixels(*list.View);
    const Vector2Int size = view.ScreenSize;
    const Vector2 half = view.ScreenSize * 0.5F / view.PixelsPerMetre;
    const Projection projection{View::Turn(), {view.Center - half, view.Center + half}};
    int drawCalls = _scenery.Update(list, view);
    const Backdrop backdrop = _scenery.Backdrop(view);

    if (!_layer || _layer->Target.Size() != size * LayerFineness) {
        _layer.emplace(size * LayerFineness);
    }
    // Nothing of the world is drawn where opaque panels hide it.
    MarkCoveredTiles(list.Quads, view.ScreenSize);
    _meshes.Begin(projection, projection.Area);
    // Only the tiles that are shown later need to be clear, and the rest of the layer is not touched at all. The edges
    // of tiles fall between pixels, and a pixel of the screen on the edge of one may look at the layer just beyond it.
    MarkMovingTiles(list, projection);
    _layer->Target.Bind();
    Gl::SetMode(Gl::Mode::Overwrite);
    _clearProgram.Use();
    _clearProgram.Set("toClip", Matrix(1));
    AddMovingTiles(1, 4.0F / view.ScreenSize);
    drawCalls += _patches.Flush();
    drawCalls += _meshes.DrawMoving({backdrop.Depth, backdrop.Mapping / Vector4(LayerFineness, LayerFineness, 1, 1)});

    const bool isCopied = _scenery.CanCopy(view);
    _wasStretched = !isCopied;
    for (const Gl::PixelBox& band : _open) {
        if (isCopied) {
            _scenery.Copy(view, surface, band);
        } else {
            const Vector2 min = Vector2(band.Min) / view.ScreenSize * 2.0F - 1.0F;
            const Vector2 max = Vector2(band.Max) / view.ScreenSize * 2.0F - 1.0F;
            const Vector2 halfSize = (max - min) * 0.5F;
            AddPatch(Vector3((min + max) * 0.5F, 0), {halfSize.x, 0, 0}, {0, halfSize.y, 0});
        }
    }
    Gl::BindSurface(surface, size);
    if (!isCopied) {
        Gl::SetMode(Gl::Mode::Replace);
        drawCalls += DrawPatchesFrom(_scenery.Color(), backdrop.Mapping);
    }

    Gl::SetMode(Gl::Mode::Blended);
    _blobProgram.Use();
    _blobProgram.Set("toClip", projection.ToClip());
    _blobProgram.Set("backdrop", backdrop.Depth, 0);
    _blobProgram.Set("mapping", backdrop.Mapping);
    for (const BlobShadow& blob : list.Shadows) {
        AddBlob(blob, view.PixelsPerMetre, projection);
    }
    drawCalls += _patches.Flush();

    AddMovingTiles(0);
    return drawCalls + DrawPatchesFrom(_layer->Color, {1.0F / view.ScreenSize, 0, 0});
}

int WorldPainter::DrawPatchesFrom(const Gl::Texture& picture, Vector4 mapping) {
    _pictureProgram.Use();
    _pictureProgram.Set("toClip", Matrix(1));
    _pictureProgram.Set("picture", picture, 0);
    _pictureProgram.Set("mapping", mapping);
    return _patches.Flush();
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
            const Gl::PixelBox tiles = grid.Inside(*part);
            for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
                for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
                    _covered[grid.Index(x, y)] = true;
                }
            }
        }
    }
    // Rows in a row that show something make a band, as wide as what they show.
    _open.clear();
    std::optional<Gl::PixelBox> band;
    const auto close = [&] {
        if (band) {
            _open.push_back(grid.Pixels(*band));
            band.reset();
        }
    };
    for (int y = 0; y < grid.Count.y; ++y) {
        const auto row = _covered.begin() + static_cast<std::ptrdiff_t>(grid.Index(0, y));
        const auto end = row + grid.Count.x;
        const auto first = std::find(row, end, false);
        if (first == end) {
            close();
            continue;
        }
        const auto last = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(row), false);
        const Gl::PixelBox shown{{static_cast<int>(first - row), y}, {static_cast<int>(last.base() - row), y + 1}};
        band = band ? Gl::PixelBox{glm::min(band->Min, shown.Min), glm::max(band->Max, shown.Max)} : shown;
    }
    close();
}

void WorldPainter::MarkMovingTiles(const DrawList& list, const Projection& projection) {
    const Gl::TileGrid& grid = _grid;
    const Vector2 tilesPerMetre = Vector2(grid.Screen) / projection.Area.Size() / float(Gl::TileGrid::Side);
    _tiles.assign(grid.Size(), false);
    for (const MeshInstance& instance : list.Moving) {
        const Box2 outline = Outline(instance.Part->Bounds, projection.Turn * instance.Placement);
        const Vector2 origin = projection.Area.Min;
        // A pixel's worth.
        const Vector2 margin(1.0F / Gl::TileGrid::Side);
        const Box2 area{(outline.Min - origin) * tilesPerMetre - margin,
                        (outline.Max - origin) * tilesPerMetre + margin};
        const Gl::PixelBox tiles = Gl::PixelBox::Around(area).Within(grid.All());
        bool isShown = false;
        for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
            for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
                const std::size_t i = grid.Index(x, y);
                _tiles[i] = _tiles[i] || !_covered[i];
                isShown = isShown || !_covered[i];
            }
        }
        if (isShown) {
            _meshes.Add(instance);
        }
    }
}

void WorldPainter::AddMovingTiles(float depth, Vector2 margin) {
    const Vector2 half = _grid.HalfInClipSpace();
    _grid.ForEachRun(_tiles, [&](int y, int first, int end) {
        const Vector2 center = Vector2(first + end, 2 * y + 1) * half - 1.0F;
        AddPatch({center, depth}, {half.x * static_cast<float>(end - first) + margin.x, 0, 0},
                 {0, half.y + margin.y, 0});
    });
}

void WorldPainter::AddPatch(Vector3 center, Vector3 across, Vector3 along) {
    auto vertex = _patches.AddPolygon(4).begin();
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        *vertex++ = {center + across * corner.x + along * corner.y, corner};
    }
}

void WorldPainter::AddBlob(const BlobShadow& blob, float pixelsPerMetre, const Projection& projection) {
    const BlobPatch patch = BlobPatch::Of(blob, pixelsPerMetre);
    // Like a figure, a blob that only opaque panels would show on is left out.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(-std::numeric_limits<float>::max());
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        const Vector2 onPlane(projection.Turn *
                              Vector4(patch.Center + patch.Across * corner.x + patch.Along * corner.y, 1));
        low = glm::min(low, onPlane);
        high = glm::max(high, onPlane);
    }
    const Vector2 tilesPerMetre = Vector2(_grid.Screen) / projection.Area.Size() / float(Gl::TileGrid::Side);
    // A pixel's worth.
    const Vector2 margin(1.0F / Gl::TileGrid::Side);
    const Gl::PixelBox tiles = Gl::PixelBox::Around({(low - projection.Area.Min) * tilesPerMetre - margin,
                                                     (high - projection.Area.Min) * tilesPerMetre + margin})
                                   .Within(_grid.All());
    for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
        for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
            if (!_covered[_grid.Index(x, y)]) {
                AddPatch(patch.Center, patch.Across, patch.Along);
                return;
            }
        }
    }
}

} // namespace Platform
