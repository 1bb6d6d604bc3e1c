/*
 * Keeps a picture of the overlay's quads and blends it over a surface, drawing again only the
 * tiles where the quads changed. `Update` compares the new list with the kept one, redraws the
 * marked tiles and keeps the new list; `LayOver` then blends the tiles that the quads reach.
 * `DrawWhole` draws everything afresh and keeps nothing. On the way to the batch, `Add` turns a
 * quad into convex polygons around the shared `_brush`, cut by the lines in `_cuts`, and `Flush`
 * draws them to `_surface`. Colours are multiplied by their opacity throughout.
 */
#include "Platform/Rendering/OverlayPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

using namespace Engine;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inAtlasIn;
layout(location = 2) in vec4 colorIn;
uniform vec4 toClip;
out vec2 inAtlas;
out vec4 color;
void main() {
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    inAtlas = inAtlasIn;
    color = colorIn;
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D atlas;
in vec2 inAtlas;
in vec4 color;
out vec4 result;
void main() {
    result = texture(atlas, inAtlas) * color;
})";

constexpr const char* PatchVertexShader = R"(
layout(location = 0) in vec2 position;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
})";

// The picture is looked up by the pixel's own place on the screen, so patches need no coordinates
// of their own and may have any shape.
constexpr const char* LayingOverShader = R"(
uniform sampler2D picture;
uniform vec4 toPicture;
out vec4 result;
void main() {
    result = texture(picture, gl_FragCoord.xy * toPicture.xy + toPicture.zw);
})";

/// The part of the screen that a quad may draw on, with its soft edge. Inside out where its clip keeps none of it.
Box2 Reach(const Quad& quad) {
    const Vector2 half = quad.Area.Size() * 0.5F;
    // A turned quad stays within the circle through its corners: one of 30 by 40 has a half
    // diagonal of 25, and so reaches 27 without softness. The 2 pixels hold the half pixel that
    // outlines are drawn outwards and the shift of pictures to whole pixels.
    const Vector2 reach = (quad.RotationDegrees == 0 ? half : Vector2(glm::length(half))) + quad.Softness + 2.0F;
    Box2 box{quad.Area.Center() - reach, quad.Area.Center() + reach};
    if (quad.Clip) {
        box = {glm::max(box.Min, quad.Clip->Min - 1.0F), glm::min(box.Max, quad.Clip->Max + 1.0F)};
    }
    return box;
}

/// The outline of a round-cornered rectangle, drawn in by some pixels, clockwise from the top left. Every inset gives
/// the same number of points.
void Trace(std::vector<Vector3>& points, Vector2 half, Vector4 radii, float inset, float opacity) {
    const std::array<Vector2, 4> sides{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    const float shorter = std::min(half.x, half.y);
    // A larger inset would turn the outline inside out.
    inset = std::min(inset, shorter);
    points.clear();
    for (int corner = 0; corner < 4; ++corner) {
        const float full = std::min(radii[corner], shorter);
        // The radius shrinks with the inset, so the arcs share a centre. With a half width of 50
        // and a radius of 8, an inset of 0.5 gives a radius of 7.5 around 42, as does 50 - 8. Once
        // the inset passes the radius, the corner is square.
        const float radius = full > 0 ? std::max(full - inset, 0.0F) : 0;
        const Vector2 center = sides[corner] * (half - inset - radius);
        // Enough steps to stay within about a tenth of a pixel of the circle.
        const int steps = full > 0 ? 1 + static_cast<int>(1.5F * std::sqrt(full)) : 0;
        // The steps come from the full radius and not the inset one, which is what keeps the
        // number of points equal. A radius of 16 takes 7 steps and so 8 points; a square corner
        // takes one point.
        for (int step = 0; step <= steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            // The first corner runs from Pi, the left, to Pi / 2, the top, and each next one goes
            // on a quarter turn clockwise.
            const float angle = Pi - (static_cast<float>(corner) + share) * Pi / 2;
            points.emplace_back(center + radius * Vector2(std::cos(angle), std::sin(angle)), opacity);
        }
    }
}

// Keeps the part of a convex polygon on the side of the line where the distance is not negative,
// which may be nothing. `kept` is cleared first, so it must not hold `points` itself.
void Cut(std::span<const Vector3> points, Vector3 line, std::vector<Vector3>& kept) {
    const auto distance = [line](Vector3 point) { return point.x * line.x + point.y * line.y + line.z; };
    kept.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[(i + 1) % points.size()];
        if (distance(from) >= 0) {
            kept.push_back(from);
        }
        if ((distance(from) >= 0) != (distance(to) >= 0)) {
            // One distance is negative and the other is not, so the divisor is never 0. Distances
            // of 3 and -1 cut at 3/4 of the way, and the opacity in Z is mixed along with the
            // place.
            kept.push_back(glm::mix(from, to, distance(from) / (distance(from) - distance(to))));
        }
    }
}

/// The line through the centre that keeps the half turn which begins that share of a turn clockwise from the top.
Vector3 HalfTurnFrom(float share) {
    // A share of 0 gives (1, 0), which keeps the right half; 0.25 gives (0, -1), which keeps the
    // lower half.
    return {std::cos(2 * Pi * share), -std::sin(2 * Pi * share), 0};
}

} // namespace

std::array<Gl::Attribute, 3> OverlayPainter::Vertex::Layout() {
    return {{{2, GL_FLOAT, offsetof(Vertex, Position)},
             {2, GL_FLOAT, offsetof(Vertex, InAtlas)},
             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)}}};
}

std::array<Gl::Attribute, 1> OverlayPainter::PatchVertex::Layout() {
    return {{{2, GL_FLOAT, offsetof(PatchVertex, Position)}}};
}

OverlayPainter::OverlayPainter(MeshPainter& meshes)
    : _atlas(meshes, [this] { Flush(); }),
      _program(VertexShader, FragmentShader),
      _layingOver(PatchVertexShader, LayingOverShader) {}

int OverlayPainter::Draw(std::span<const Quad> quads, const Gl::Target* surface, Vector2Int size) {
    // A statement of its own, because the two sides of a `+` may run in either order and `LayOver`
    // needs the picture brought up to date.
    const int drawCalls = Update(quads, size);
    return drawCalls + LayOver(quads, surface, nullptr, false);
}

int OverlayPainter::Update(std::span<const Quad> quads, Vector2Int size) {
    _drawCalls = 0;
    const Gl::TileGrid grid(size);
    // Done before the early return, so that the marks fit the size of the screen even when nothing
    // is drawn.
    _changed.assign(grid.Size(), false);
    // Nothing to draw, and nothing drawn before that would have to go.
    if (quads.empty() && _pictured.empty()) {
        return 0;
    }
    if (!_picture || _picture->Target.Size() != size) {
        _picture.emplace(size);
        // An empty list makes `Changed` mark every tile, which a new picture needs.
        _pictured.clear();
    }
    _size = size;
    _atlas.BeginFrame();
    // Only the quads over the changed part are drawn again, and only there. What changed beyond the screen, or outside
    // its clip, needs nothing drawn, but is kept all the same.
    const Change change = Changed(quads);
    if (change == Change::Here) {
        // `Changed` has read this area by now, and `Redraw` gathers the next one.
        _makeshift.reset();
        grid.ForEachRect(_changed, [&](Gl::PixelBox tiles) { Redraw(quads, grid.Pixels(tiles)); });
    }
    if (change != Change::None) {
        Keep(quads);
    }
    return _drawCalls + _atlas.DrawCalls();
}

void OverlayPainter::Redraw(std::span<const Quad> quads, Gl::PixelBox within) {
    // Set before any quad is added, so that a flush halfway is clipped as well. Quads that reach
    // beyond the area would otherwise blend twice onto pixels that were not cleared.
    _within = within;
    _surface = &_picture->Target;
    _picture->Target.Clear({0, 0, 0, 0}, within);
    const Box2 area{within.Min, within.Max};
    for (const Quad& quad : quads) {
        const Box2 reach = Reach(quad);
        if (reach.Overlaps(area)) {
            const int standIns = _atlas.StandIns();
            Add(quad);
            // A picture that stood in for another size is made at its own in the next frame.
            if (_atlas.StandIns() != standIns) {
                _makeshift = _makeshift ? _makeshift->Union(reach) : reach;
            }
        }
    }
    // Must come before `_within` is let go, as the clipping is taken from it.
    Flush();
    _within.reset();
}

int OverlayPainter::DrawWhole(std::span<const Quad> quads, const Gl::Target* surface, Vector2Int size) {
    Forget();
    _drawCalls = 0;
    _size = size;
    _picture.emplace(size);
    _atlas.BeginFrame();
    _surface = &_picture->Target;
    _picture->Target.Clear({0, 0, 0, 0});
    for (const Quad& quad : quads) {
        Add(quad);
    }
    Flush();
    // Only now, since the flush above had to go into the picture.
    _surface = surface;
    auto corner = _patches.AddPolygon(4).begin();
    for (const Vector2 each : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        *corner++ = {each};
    }
    Gl::BindSurface(_surface, _size);
    Gl::SetMode(Gl::Mode::Blended);
    _layingOver.Use();
    _layingOver.Set("picture", _picture->Color, 0);
    _layingOver.Set("toPicture", Vector4(1.0F / Vector2(_size), 0, 0));
    // The atlas is asked for its draw calls before `Forget` reaches it.
    _drawCalls += _patches.Flush() + _atlas.DrawCalls();
    Forget();
    return _drawCalls;
}

void OverlayPainter::Forget() {
    _picture.reset();
    // Without the kept list the next `Update` draws every tile.
    _pictured.clear();
    _picturedContents.clear();
    _makeshift.reset();
    _atlas.Forget();
}

OverlayPainter::Change OverlayPainter::Changed(std::span<const Quad> quads) {
    const Gl::TileGrid grid(_size);
    // A new picture holds nothing yet, not even clear pixels.
    if (_pictured.empty()) {
        _changed.assign(grid.Size(), true);
        return Change::Here;
    }
    const auto isAsPictured = [&](const Quad& quad, std::size_t i) {
        const auto& [sprite, version] = _picturedContents[i];
        // The sprite and the version are compared too, so that new contents behind an unchanged
        // pointer are noticed.
        return quad == _pictured[i] && (quad.Picture == nullptr || *quad.Picture == sprite) &&
               (quad.Texture == nullptr || quad.Texture->Version == version);
    };
    bool isChanged = false;
    bool isInSight = false;
    // A quad clipped away entirely reaches nowhere.
    const auto include = [&](const Box2& area) {
        if (area.IsEmpty()) {
            return;
        }
        const Gl::PixelBox tiles = grid.Reached(area);
        isInSight = isInSight || !tiles.IsEmpty();
        grid.Mark(_changed, tiles);
    };
    const auto reach = [&](const Quad& quad) { include(Reach(quad)); };
    // Drawn again even if the list is the same, because a picture of another size stood in there.
    if (_makeshift) {
        isChanged = true;
        include(*_makeshift);
    }
    if (quads.size() == _pictured.size()) {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (!isAsPictured(quads[i], i)) {
                isChanged = true;
                reach(quads[i]);
                // The old place has to be cleared of the quad, and the new one has to show it.
                reach(_pictured[i]);
            }
        }
    } else {
        // Quads come or go in the middle of the list, as a window opens or a number grows a digit: those before and
        // after stay as they were, and only where the others reach, or reached, is drawn again.
        isChanged = true;
        const std::size_t shorter = std::min(quads.size(), _pictured.size());
        std::size_t before = 0;
        while (before < shorter && isAsPictured(quads[before], before)) {
            ++before;
        }
        std::size_t after = 0;
        // The bound keeps a quad from counting at both ends. When 10 quads become 12 by two added
        // after the fourth, `before` is 4 and `after` is 6: new quads 4 and 5 are drawn, and no
        // old ones need to go.
        while (before + after < shorter &&
               isAsPictured(quads[quads.size() - 1 - after], _pictured.size() - 1 - after)) {
            ++after;
        }
        for (std::size_t i = before; i < quads.size() - after; ++i) {
            reach(quads[i]);
        }
        for (std::size_t i = before; i < _pictured.size() - after; ++i) {
            reach(_pictured[i]);
        }
    }
    if (!isChanged) {
        return Change::None;
    }
    return isInSight ? Change::Here : Change::OutOfSight;
}

void OverlayPainter::Keep(std::span<const Quad> quads) {
    _pictured.assign(quads.begin(), quads.end());
    _picturedContents.clear();
    for (const Quad& quad : quads) {
        // Quads without a picture or texture get an entry too, so that both lists share their
        // indices.
        _picturedContents.emplace_back(quad.Picture != nullptr ? *quad.Picture : Sprite(),
                                       quad.Texture != nullptr ? quad.Texture->Version : 0);
    }
}

int OverlayPainter::LayOver(std::span<const Quad> quads, const Gl::Target* surface, const std::vector<bool>* within,
                            bool isUpsideDown) {
    if (!_picture) {
        return 0;
    }
    const Gl::TileGrid grid(_size);
    _tiles.assign(grid.Size(), false);
    for (const Quad& quad : quads) {
        grid.Mark(_tiles, grid.Reached(Reach(quad)));
    }
    // Marks made for a grid of another size are ignored, and all tiles that the quads reach are
    // laid over.
    if (within != nullptr && within->size() == _tiles.size()) {
        for (std::size_t i = 0; i < _tiles.size(); ++i) {
            _tiles[i] = _tiles[i] && (*within)[i];
        }
    }
    // The size of one tile in clip space. On a screen 800 wide it is 0.04, so column 25 begins at
    // 0, the middle.
    const Vector2 toClip = 2.0F * grid.HalfInClipSpace();
    const float rows = isUpsideDown ? -1.0F : 1.0F;
    grid.ForEachRect(_tiles, [&](Gl::PixelBox tiles) {
        const Vector2 min = Vector2(tiles.Min) * toClip - 1.0F;
        const Vector2 max = Vector2(tiles.Max) * toClip - 1.0F;
        auto corner = _patches.AddPolygon(4).begin();
        for (const Vector2 each : {min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)}) {
            *corner++ = {{each.x, each.y * rows}};
        }
    });
    _surface = surface;
    Gl::BindSurface(_surface, _size);
    Gl::SetMode(Gl::Mode::Blended);
    _layingOver.Use();
    _layingOver.Set("picture", _picture->Color, 0);
    const Vector2 perPixel = 1.0F / Vector2(_size);
    // Upside down, the lookup is mirrored along with the patches: the lowest row of pixels reads
    // the top row of the picture.
    _layingOver.Set("toPicture", isUpsideDown ? Vector4(perPixel.x, -perPixel.y, 0, 1) : Vector4(perPixel, 0, 0));
    return _patches.Flush();
}

void OverlayPainter::Flush() {
    // Binding ends any earlier clipping, so the clip has to be set after it.
    Gl::BindSurface(_surface, _size);
    if (_within) {
        Gl::ClipTo(*_within);
    }
    Gl::SetMode(Gl::Mode::Blended);
    _program.Use();
    // Takes pixels to clip space: on a screen 800 wide, 0 goes to -1 and 800 to 1.
    _program.Set("toClip", Vector4(2.0F / Vector2(_size), -1, -1));
    _program.Set("atlas", _atlas.Texture(), 0);
    _drawCalls += _batch.Flush();
}

void OverlayPainter::Add(const Quad& quad) {
    const Vector2 size = quad.Area.Size();
    const bool isVisible = !quad.Area.IsEmpty() && quad.Tint.A > 0 && quad.RadialFill > 0;
    if (!isVisible) {
        return;
    }
    const Box2 place = PlaceInAtlas(quad);
    // A picture at its own size is sharpest on whole pixels.
    const bool isSnapped = quad.Picture != nullptr && quad.RotationDegrees == 0 && glm::round(size) == place.Size();
    const Vector2 half = (isSnapped ? place.Size() : size) * 0.5F;
    const float angle = glm::radians(quad.RotationDegrees);
    // The step through the atlas is the place's size over the quad's: 32 pixels shown 64 wide
    // advance by 0.5. Its Y is negative since points count upwards while the place begins at the
    // top of the picture. For a plain quad the place has no size, so all its points read the same
    // spot.
    _brush = {.Center = isSnapped ? glm::round(quad.Area.Center() - half) + half : quad.Area.Center(),
              .Right = {std::cos(angle), std::sin(angle)},
              .AtlasCenter = place.Center() / Vector2(_atlas.Side()),
              .AtlasPerPixel = place.Size() / half * Vector2(0.5F, -0.5F) / Vector2(_atlas.Side()),
              .Color = Vector4(quad.Tint.R, quad.Tint.G, quad.Tint.B, 1) * quad.Tint.A};

    _cuts.clear();
    if (quad.Clip) {
        KeepWithin(*quad.Clip);
        const Vector2 reach = angle == 0 ? half + 1.0F + quad.Softness : Vector2(glm::length(half) + quad.Softness);
        // Drops the clip lines that lie beyond all of the shape, which spares cutting each polygon
        // by them. With a reach of 11, an edge 12 pixels from the centre cannot cut anything.
        std::erase_if(_cuts, [reach](Vector3 line) { return line.z >= glm::dot(glm::abs(Vector2(line)), reach); });
    }
    if (quad.RadialFill >= 1) {
        AddShape(quad, half);
        return;
    }
    // A half turn at a time, since only so much of a disc is convex.
    for (const float start : {0.0F, 0.5F}) {
        if (quad.RadialFill > start) {
            // A fill of 0.7 adds the whole right half first, then the left half from 0.5 up to
            // 0.7.
            _cuts.push_back(HalfTurnFrom(start));
            _cuts.push_back(-HalfTurnFrom(std::min(quad.RadialFill, start + 0.5F)));
            AddShape(quad, half);
            // Takes off the two lines of this half and leaves those of the clip for the next.
            _cuts.resize(_cuts.size() - 2);
        }
    }
}

Box2 OverlayPainter::PlaceInAtlas(const Quad& quad) {
    if (quad.Picture != nullptr) {
        const Vector2 size = glm::min(quad.Area.Size(), Vector2(_atlas.Side()));
        const auto place = _atlas.Find(*quad.Picture, static_cast<int>(std::lround(std::max(size.x, size.y))));
        return {place.Min, place.Max};
    }
    if (quad.Texture != nullptr) {
        const Vector2 corner = _atlas.Find(*quad.Texture).Min;
        return {corner + quad.TextureArea.Min, corner + quad.TextureArea.Max};
    }
    // A box without size on white, so that the tint alone gives the colour.
    return {Atlas::White(), Atlas::White()};
}

void OverlayPainter::KeepWithin(const Box2& clip) {
    // The clip's edges are put in the quad's own turned space, where the points are cut before
    // they are placed. Unturned, with the centre at 50 and the clip from 20, the first line is (1,
    // 0, 30) and keeps X from -30 up.
    const Vector2 x{_brush.Right.x, -_brush.Right.y};
    const Vector2 y{_brush.Right.y, _brush.Right.x};
    const Vector2 below = _brush.Center - clip.Min;
    const Vector2 above = clip.Max - _brush.Center;
    _cuts.insert(_cuts.end(), {{x, below.x}, {-x, above.x}, {y, below.y}, {-y, above.y}});
}

void OverlayPainter::AddShape(const Quad& quad, Vector2 half) {
    const bool isPlain = quad.Picture == nullptr && quad.Texture == nullptr;
    const bool hasSmoothEdge = quad.CornerRadii != Vector4(0) || quad.Softness > 0 || quad.RimWidth > 0 ||
                               (isPlain && quad.RotationDegrees != 0);
    if (!hasSmoothEdge) {
        AddPolygon(std::array<Point, 4>{
            {{-half.x, half.y, 1}, {half.x, half.y, 1}, {half.x, -half.y, 1}, {-half.x, -half.y, 1}}});
        return;
    }

    auto& [outer, inner] = _contours;
    // Each band begins at the contour where the last one ended, so `inner` must be traced once
    // before the first call.
    const auto bandTo = [&](float inset, float opacity) {
        std::swap(outer, inner);
        Trace(inner, half, quad.CornerRadii, inset, opacity);
        AddBand(outer, inner);
    };
    // At least half a pixel, which with the half pixel outside gives even a hard edge a ramp one
    // pixel wide.
    const float solidFrom = std::max(quad.Softness, 0.5F);
    Trace(inner, half, quad.CornerRadii, -0.5F, 0);
    // Two more contours bend a wide ramp into an S. A softness of 10 has an opacity of 0.18 at 3
    // pixels in, 0.82 at 7 and 1 at 10.
    if (quad.Softness > 2) {
        bandTo(solidFrom * 0.3F, 0.18F);
        bandTo(solidFrom * 0.7F, 0.82F);
    }
    bandTo(solidFrom, 1);
    // Only the rim is drawn, and the middle stays empty. A rim that would meet itself in the
    // middle fills the shape instead. The larger of the two insets is taken so that no contour
    // goes back outwards over the soft edge.
    if (quad.RimWidth > 0 && quad.RimWidth < std::min(half.x, half.y)) {
        bandTo(std::max(quad.RimWidth - 0.5F, solidFrom), 1);
        bandTo(std::max(quad.RimWidth + 0.5F, solidFrom), 0);
    } else {
        AddPolygon(inner);
    }
}

void OverlayPainter::AddBand(const Polygon& outer, const Polygon& inner) {
    // Joins points of the same index, so both contours must have equally many, as `Trace` gives
    // for the same radii.
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        AddPolygon(std::array{outer[i], outer[next], inner[next], inner[i]});
    }
}

void OverlayPainter::AddPolygon(std::span<const Point> points) {
    for (std::size_t i = 0; i < _cuts.size(); ++i) {
        // The two buffers take turns, because `Cut` clears the one it writes while it still reads
        // the other.
        Cut(points, _cuts[i], _pieces[i % 2]);
        points = _pieces[i % 2];
    }
    // Cut away entirely, or to a sliver. `Batch` takes 2 from the unsigned number of corners,
    // which would wrap around for fewer.
    if (points.size() < 3) {
        return;
    }
    const Vector2 up{-_brush.Right.y, _brush.Right.x};
    std::ranges::transform(points, _batch.AddPolygon(points.size()).begin(), [&](Point point) {
        return Vertex{_brush.Center + _brush.Right * point.x + up * point.y,
                      _brush.AtlasCenter + _brush.AtlasPerPixel * Vector2(point), Gl::ToBytes(_brush.Color * point.z)};
    });
}

} // namespace Platform
