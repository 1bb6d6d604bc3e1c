#include "Platform/Rendering/SceneryCache.h"

#include "Engine/Drawing/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

using namespace Engine;
using Gl::PixelBox;

namespace {

/// The picture moves on in steps of this many pixels.
constexpr int Stride = 32;
/// During a zoom the picture is painted this much smaller than it is shown, and is stretched up to the limit. Outwards
/// the picture that is shown covers the screen for a frame or two only, so the new one leads by more.
constexpr float ZoomReserve = 0.8F;
constexpr float ZoomOutReserve = 0.7F;
constexpr float MostStretch = 1.5F;
/// While the picture for the new scale is painted, the old one may be stretched further.
constexpr float MostStretchWhilePainting = 2.5F;
/// Painting a whole picture is spread over this many frames at least.
constexpr int PaintedBands = 4;
/// Texels of the scenery painted in one frame, beyond what the screen needs at once: a frame that paints more takes
/// longer than the frames around it.
constexpr float MostTexelsAFrame = 100'000;
/// Corners of the scenery painted in one frame, beyond what the screen needs at once. A piece of the picture costs far
/// more by the faces in it than by its texels: zoomed out, a band holds much of the mall.
constexpr float MostCornersAFrame = 10'000;
/// Texels of the shadow map cast in one frame for pieces of the picture that can wait. The first piece of a picture at
/// a new scale needs the sunlight of much of the screen, and a whole map costs as much as a few frames.
constexpr float MostShadowTexelsAFrame = 400'000;
/// What the shadow map holds is kept while casting for a piece adds at most this many times the texels that the piece
/// needs.
constexpr double HeldWhileCasting = 2;
/// Copies a picture's colour and depth, through `mapping` from a texel of one to the other: a scale, then an offset.
constexpr const char* CopyFragmentShader = R"(
uniform sampler2D color;
uniform sampler2D depth;
uniform vec4 mapping;
out vec4 result;
void main() {
    vec2 at = gl_FragCoord.xy * mapping.xy + mapping.zw;
    result = texture(color, at);
    gl_FragDepth = texture(depth, at).r;
})";
/// Lower things are floors, which cast no shadow.
constexpr float LowestCaster = 0.12F;
/// What is higher may be lit wrongly.
constexpr float HighestReceiver = 16;
constexpr float FinestShadowTexel = 1.0F / 32;
/// The shadows are as fine as they can be while this many texels a side, of which the shadow map holds only a part,
/// cover the sun's view of the picture this many times over.
constexpr float ShadowReach = 4096;
constexpr float ShadowSlack = 1.25F;
/// Texels around what a piece of the picture may show, which the soft edges of its shadows look at.
constexpr float ShadowMargin = 4;

/// The part of the sun's plane that holds all that may show in a part of the picture plane.
Box2 AsTheSunSees(Box2 pictured) {
    Box3 seen;
    for (const float x : {pictured.Min.x, pictured.Max.x}) {
        for (const float y : {pictured.Min.y, pictured.Max.y}) {
            for (const float height : {-1.0F, HighestReceiver}) {
                seen.Include(Sun::Turn() *
                             Vector4(Camera::PositionToSee(Vector4(x, y, 0, 0) * View::Turn(), height), 1));
            }
        }
    }
    return {seen.Min, seen.Max};
}

void Include(Box3& box, const Box3& other) {
    box = {glm::min(box.Min, other.Min), glm::max(box.Max, other.Max)};
}

Box3 WithShadow(Box3 box, float softness) {
    const Vector3 shadow = Sun::ShadowPerMetre() * std::max(box.Max.y, 0.0F);
    Include(box, {{box.Min.x + shadow.x, 0, box.Min.z + shadow.z}, {box.Max.x + shadow.x, 0, box.Max.z + shadow.z}});
    return {box.Min - softness, box.Max + softness};
}

/// The greatest multiple of the step that is not above the value.
Vector2Int FloorTo(Vector2Int step, Vector2Int value) {
    return value - (value % step + step) % step;
}

/// Cuts an area of the picture plane where a texture wraps around. Gives the texels of each piece, and the pixel of
/// the plane that the texture's corner stands for there.
template <class Visit>
void ForEachLap(PixelBox area, Vector2Int textureSize, const Visit& visit) {
    for (const Vector2Int lap : {Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(0, 1), Vector2Int(1, 1)}) {
        const Vector2Int origin = FloorTo(textureSize, area.Min) + lap * textureSize;
        const PixelBox piece = area.Within({origin, origin + textureSize});
        if (!piece.IsEmpty()) {
            visit(PixelBox{piece.Min - origin, piece.Max - origin}, origin);
        }
    }
}

/// Calls `visit` with what an area holds beyond a part of it: all of it if the part is empty, else up to four strips.
template <class Visit>
void ForEachPartBeyond(PixelBox area, PixelBox part, const Visit& visit) {
    if (part.IsEmpty()) {
        visit(area);
        return;
    }
    visit({area.Min, {part.Min.x, area.Max.y}});
    visit({{part.Max.x, area.Min.y}, area.Max});
    visit({{part.Min.x, area.Min.y}, {part.Max.x, part.Min.y}});
    visit({{part.Min.x, part.Max.y}, {part.Max.x, area.Max.y}});
}

/// Adds an instance, and draws what has been gathered once that is a lot.
template <class Draw>
void AddInParts(MeshPainter& painter, const MeshInstance& instance, const Draw& draw) {
    painter.Add(instance);
    painter.DrawIfMany(draw);
}

/// The pixel of the picture plane at the bottom left of the screen.
Vector2 Corner(const View& view) {
    return glm::round(view.Center * view.PixelsPerMetre - view.ScreenSize * 0.5F);
}

} // namespace

namespace SceneryLight {

Vector2Int PictureSize(Vector2Int screen) {
    return (screen / Stride + 3) * Stride;
}

float ShadowTexel(Vector2Int pictureSize, float scale) {
    const Box2 sunlit = AsTheSunSees({Vector2(0), Vector2(pictureSize) / scale});
    float texel = FinestShadowTexel;
    while (texel * ShadowReach < ShadowSlack * std::max(sunlit.Size().x, sunlit.Size().y)) {
        texel *= 2;
    }
    return texel;
}

Box2 Needed(Box2 shown, float texel) {
    const Box2 sunlit = AsTheSunSees(shown);
    const Vector2 margin(ShadowMargin * texel);
    return {sunlit.Min - margin, sunlit.Max + margin};
}

bool CastsShadow(const Box3& bounds) {
    return bounds.Max.y > LowestCaster;
}

} // namespace SceneryLight

SceneryCache::SceneryCache(MeshPainter& painter)
    : _painter(painter), _copyProgram(WorldShaders::Patch, CopyFragmentShader) {}

SceneryCache::Surface::Surface(Vector2Int size)
    : Color(size, GL_RGBA8, GL_LINEAR), Depth(size, GL_DEPTH_COMPONENT24, GL_NEAREST), Kept(size, &Color, &Depth) {}

int SceneryCache::Update(const DrawList& list, const View& view) {
    _drawCalls = 0;
    _repainted = {};
    const Vector2Int size = SceneryLight::PictureSize(Vector2Int(view.ScreenSize));
    if (_pictureSize != size) {
        _pictureSize = size;
        const Vector2Int band{size.x, std::max(Stride, size.y / PaintedBands / Stride * Stride)};
        _band.emplace(band);
        _strip.emplace(Vector2Int(2 * Stride, size.y));
        for (auto& picture : _pictures) {
            picture.emplace(size);
        }
    }
    if (std::exchange(_background, list.Background) != list.Background) {
        for (auto& picture : _pictures) {
            picture->Painted = {};
            picture->Copied = {};
        }
    }
    _budget = static_cast<int>(MostTexelsAFrame);
    _cornerBudget = MostCornersAFrame;
    _castBudget = MostShadowTexelsAFrame;
    // The picture at the new scale takes over once it holds what the screen shows, painted rather than copied, or when
    // the one shown no longer covers the screen, and paints the rest of it at once.
    if (const Picture& coming = *_pictures[1 - _shown]; Covers(coming, view)) {
        const PixelBox seen = Seen(coming, view);
        if (!Covers(Shown(), view) || (seen.Within(coming.Painted) == seen && seen.Within(coming.Copied).IsEmpty())) {
            TakeOver();
        }
    }
    float scale = ChooseScale(view);
    const Box3 changes = TakeChanges(list);
    if (Shown().Scale == scale || !Covers(Shown(), view)) {
        if (Shown().Scale != scale) {
            if (_isZoomingOut) {
                // The screen at once, but no more of it than a frame may paint, until a finer picture has been
                // painted.
                const Vector2 screen = view.ScreenSize;
                scale = std::min(scale, view.PixelsPerMetre * std::sqrt(MostTexelsAFrame / (screen.x * screen.y)));
            }
            // What the screen shows is painted at once, but for what the old picture holds, which stands in.
            Picture& next = *_pictures[1 - _shown];
            next.Scale = scale;
            Seed(next, Shown(), view);
            TakeOver();
        }
        // The other picture misses the changes from now on.
        _pictures[1 - _shown]->Scale = 0;
        Picture& shown = *_pictures[_shown];
        UpdateShadows(list, changes);
        BringUp(shown, list, view, changes, Role::Shown);
        _isComplete = shown.Painted == Wanted(shown, view) && shown.Copied.IsEmpty();
        return _drawCalls;
    }

    Picture& shown = *_pictures[_shown];
    Picture& next = *_pictures[1 - _shown];
    if (std::exchange(next.Scale, scale) != scale) {
        Seed(next, shown, view);
    }
    UpdateShadows(list, changes);
    // The picture shown is on its way out: only what the screen needs of it is painted.
    BringUp(shown, list, view, changes, Role::StandingIn);
    BringUp(next, list, view, changes, Role::Coming);
    if (next.Painted == Wanted(next, view) && next.Copied.IsEmpty()) {
        TakeOver();
    }
    _isComplete = false;
    return _drawCalls;
}

void SceneryCache::TakeOver() {
    _shown = 1 - _shown;
    _pictures[1 - _shown]->Scale = 0;
}

void SceneryCache::Forget() {
    for (Sunlight& sunlight : _sunlight) {
        sunlight.Texel = 0;
        sunlight.Held = {};
    }
    for (auto& picture : _pictures) {
        if (picture) {
            picture->Painted = {};
            picture->Copied = {};
            picture->Scale = 0;
        }
    }
    _shown = 0;
    _known.clear();
    _background = {};
    _viewScale = 0;
    _isZoomingOut = false;
    _isComplete = false;
}

PixelBox SceneryCache::Wanted(const Picture& picture, const View& view) const {
    const Vector2 corner = Corner(view) * (picture.Scale / view.PixelsPerMetre);
    const Vector2Int origin = FloorTo(Vector2Int(Stride), Vector2Int(glm::floor(corner)) - 1);
    return {origin, origin + _pictureSize};
}

bool SceneryCache::Covers(const Picture& picture, const View& view) const {
    if (picture.Scale <= 0 || view.PixelsPerMetre > picture.Scale * MostStretchWhilePainting) {
        return false;
    }
    const float stretch = picture.Scale / view.PixelsPerMetre;
    const Vector2 corner = Corner(view) * stretch;
    const PixelBox seen = PixelBox::Around({corner - 1.0F, corner + view.ScreenSize * stretch + 1.0F});
    return seen.Within(Wanted(picture, view)) == seen;
}

PixelBox SceneryCache::Seen(const Picture& picture, const View& view) const {
    const float stretch = picture.Scale / view.PixelsPerMetre;
    const Vector2 corner = Corner(view) * stretch;
    const PixelBox seen = PixelBox::Around({corner - 1.0F, corner + view.ScreenSize * stretch + 1.0F});
    return PixelBox{FloorTo(Vector2Int(Stride), seen.Min), FloorTo(Vector2Int(Stride), seen.Max + Stride - 1)}.Within(
        Wanted(picture, view));
}

void SceneryCache::BringUp(Picture& picture, const DrawList& list, const View& view, const Box3& changes, Role role) {
    const PixelBox wanted = Wanted(picture, view);
    // What the texture holds beyond what the picture wants may have been painted over where it wraps around.
    const PixelBox kept = picture.Painted.Within(wanted);
    picture.Painted = kept;
    picture.Copied = picture.Copied.Within(kept);
    const float scale = picture.Scale;
    if (!kept.IsEmpty() && !changes.IsEmpty()) {
        const Box2 area = Outline(WithShadow(changes, 4 * ShadowTexelFor(scale)), View::Turn());
        Paint(list, picture, PixelBox::Around({area.Min * scale, area.Max * scale}).Within(kept));
    }
    // What the screen shows is painted at once, and the rest of the picture a band in each frame, as far as the
    // frame's texels go.
    const PixelBox target = Seen(picture, view);
    const bool holdsTarget = !kept.IsEmpty() && kept.Within(target) == target;
    if (role != Role::Coming && !holdsTarget) {
        const PixelBox grown =
            kept.IsEmpty() ? target
                           : PixelBox{glm::min(kept.Min, target.Min), glm::max(kept.Max, target.Max)}.Within(wanted);
        ForEachPartBeyond(grown, kept, [&](PixelBox part) { Paint(list, picture, part); });
        picture.Painted = grown;
        return;
    }
    // As many texels as the frame has left, and no more corners.
    const int budget = _budget;
    const auto rowsAcross = [&](int width) {
        return std::clamp(budget / std::max(width, 1), Stride, _band->Samples.Size().y);
    };
    if (role == Role::StandingIn || (role == Role::Shown && (budget <= 0 || _cornerBudget <= 0))) {
        return;
    }
    // What was copied is painted properly before what only a pan would show: of the picture shown, if it is at the
    // view's scale; of one to come, once it holds what the screen will show. A picture stretched in a zoom gives way to
    // one at the view's scale, which starts from what it holds.
    if (PixelBox& copied = picture.Copied;
        !copied.IsEmpty() &&
        ((role == Role::Shown && scale == view.PixelsPerMetre) || (role == Role::Coming && holdsTarget))) {
        const PixelBox band = WithinCorners(
            {copied.Min, {copied.Max.x, std::min(copied.Min.y + rowsAcross(copied.Size().x), copied.Max.y)}}, Side::Up,
            scale);
        if (!IsSunlit(list, picture, band)) {
            return;
        }
        copied.Min.y = band.Max.y;
        Paint(list, picture, band);
        return;
    }
    if (kept == wanted) {
        return;
    }

    // The first band is as wide as what the screen will show of a picture to come. Then the picture grows a side at a
    // time, where it reaches least beyond what the screen shows: what a zoom or a pan uncovers next comes first.
    PixelBox band;
    Side side = Side::Up;
    if (kept.IsEmpty()) {
        const PixelBox first = role == Role::Coming && !target.IsEmpty() ? target : wanted;
        band = {first.Min, {first.Max.x, std::min(first.Min.y + rowsAcross(first.Size().x), wanted.Max.y)}};
    } else {
        const std::array<std::pair<Side, int>, 4> beyond{{{Side::Up, kept.Max.y - target.Max.y},
                                                          {Side::Down, target.Min.y - kept.Min.y},
                                                          {Side::Left, target.Min.x - kept.Min.x},
                                                          {Side::Right, kept.Max.x - target.Max.x}}};
        const std::array<bool, 4> isOpen{(kept.Max.y < wanted.Max.y), (kept.Min.y > wanted.Min.y),
                                         (kept.Min.x > wanted.Min.x), (kept.Max.x < wanted.Max.x)};
        int least = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < beyond.size(); ++i) {
            if (isOpen[i] && beyond[i].second < least) {
                side = beyond[i].first;
                least = beyond[i].second;
            }
        }
        const int rows = rowsAcross(kept.Size().x);
        const int columns = std::max(budget / kept.Size().y, Stride);
        switch (side) {
        case Side::Up:
            band = {{kept.Min.x, kept.Max.y}, {kept.Max.x, std::min(kept.Max.y + rows, wanted.Max.y)}};
            break;
        case Side::Down:
            band = {{kept.Min.x, std::max(kept.Min.y - rows, wanted.Min.y)}, {kept.Max.x, kept.Min.y}};
            break;
        case Side::Left:
            band = {{std::max(kept.Min.x - columns, wanted.Min.x), kept.Min.y}, {kept.Min.x, kept.Max.y}};
            break;
        case Side::Right:
            band = {{kept.Max.x, kept.Min.y}, {std::min(kept.Max.x + columns, wanted.Max.x), kept.Max.y}};
            break;
        }
    }
    band = WithinCorners(band, side, scale);
    if (!IsSunlit(list, picture, band)) {
        return;
    }
    picture.Painted = kept.IsEmpty() ? band : PixelBox{glm::min(kept.Min, band.Min), glm::max(kept.Max, band.Max)};
    Paint(list, picture, band);
}

void SceneryCache::Seed(Picture& picture, const Picture& from, const View& view) {
    picture.Painted = {};
    picture.Copied = {};
    const PixelBox held = from.Painted.Within(Wanted(from, view));
    if (from.Scale <= 0 || picture.Scale <= 0 || held.IsEmpty()) {
        return;
    }
    // A texel looks at the texels of the other picture on either side of where it falls, which must lie within what
    // that holds.
    const float ratio = picture.Scale / from.Scale;
    const PixelBox area = PixelBox{Vector2Int(glm::ceil(Vector2(held.Min + 1) * ratio)),
                                   Vector2Int(glm::floor(Vector2(held.Max - 1) * ratio))}
                              .Within(Wanted(picture, view));
    if (area.IsEmpty()) {
        return;
    }
    Gl::SetMode(Gl::Mode::Overwrite);
    _copyProgram.Use();
    _copyProgram.Set("toClip", Matrix(1));
    _copyProgram.Set("color", from.Color, 0);
    _copyProgram.Set("depth", from.Depth, 1);
    const Vector2 size = from.Kept.Size();
    ForEachLap(area, _pictureSize, [&](PixelBox texels, Vector2Int origin) {
        picture.Kept.Bind();
        Gl::ClipTo(texels);
        _copyProgram.Set("mapping", Vector4(1 / ratio / size, Vector2(origin) / ratio / size));
        AddPatch(_patch, Vector3(0), {1, 0, 0}, {0, 1, 0});
        _drawCalls += _patch.Flush();
    });
    picture.Painted = area;
    picture.Copied = area;
}

std::optional<Box2> SceneryCache::StandIn(const View& view) const {
    if (!CanCopy(view)) {
        return Box2{Vector2(0), view.ScreenSize};
    }
    const PixelBox copied = Shown().Copied.Within(Seen(Shown(), view));
    if (copied.IsEmpty()) {
        return std::nullopt;
    }
    // What moves, and the blobs on the scenery, look at its depth a texel around.
    return Box2{glm::max(Vector2(copied.Min) - Corner(view) - 1.0F, 0.0F),
                glm::min(Vector2(copied.Max) - Corner(view) + 1.0F, view.ScreenSize)};
}

Backdrop SceneryCache::Backdrop(const View& view) const {
    const Picture& shown = Shown();
    const Vector2 size = shown.Kept.Size();
    const float stretch = shown.Scale / view.PixelsPerMetre;
    return {shown.Depth, {stretch / size, glm::mod(Corner(view) * stretch, size) / size}};
}

void SceneryCache::Copy(const View& view, const Gl::Target* surface, PixelBox part) const {
    const Picture& shown = Shown();
    const PixelBox seen{Corner(view), Corner(view) + view.ScreenSize};
    const PixelBox copied{seen.Min + part.Min, seen.Min + part.Max};
    ForEachLap(copied, shown.Kept.Size(), [&](PixelBox texels, Vector2Int origin) {
        shown.Kept.CopyTo(surface, texels, origin + texels.Min - seen.Min);
    });
}

Box2 SceneryCache::Repainted(const View& view) const {
    if (_repainted.IsEmpty()) {
        return {};
    }
    // Stretched, a pixel of the screen takes from the texels around where it falls.
    const float stretch = Shown().Scale / view.PixelsPerMetre;
    return {_repainted.Min / stretch - Corner(view) - 2.0F, _repainted.Max / stretch - Corner(view) + 2.0F};
}

Box3 SceneryCache::TakeChanges(const DrawList& list) {
    Box3 changes;
    if (std::ranges::equal(list.Scenery, _known, {}, &SceneryInstance::Id, &Known::Id)) {
        return changes;
    }
    std::vector<Known> before = std::exchange(_known, {});
    for (const auto& [instance, id] : list.Scenery) {
        const Box3 bounds = instance.Part->Bounds.Through(instance.Placement);
        _known.push_back(
            {id, bounds, Outline(bounds, View::Turn()), MeshPainter::CornersFacing(instance, View::Turn())});
    }
    std::vector<Known> now = _known;
    std::vector<Known> changed;
    std::ranges::sort(before, {}, &Known::Id);
    std::ranges::sort(now, {}, &Known::Id);
    std::ranges::set_symmetric_difference(before, now, std::back_inserter(changed), {}, &Known::Id, &Known::Id);
    for (const Known& each : changed) {
        Include(changes, each.Bounds);
    }
    return changes;
}

float SceneryCache::ShadowTexelFor(float scale) const {
    return SceneryLight::ShadowTexel(_pictureSize, scale);
}

void SceneryCache::UpdateShadows(const DrawList& list, const Box3& changes) {
    if (changes.IsEmpty()) {
        return;
    }
    const Box2 area = Outline(changes, Sun::Turn());
    for (Sunlight& sunlight : _sunlight) {
        if (sunlight.Texel > 0) {
            CastShadows(list, sunlight,
                        PixelBox::Around({area.Min / sunlight.Texel - 1.0F, area.Max / sunlight.Texel + 1.0F})
                            .Within(sunlight.Held));
        }
    }
}

bool SceneryCache::CoverShadows(const DrawList& list, Sunlight& sunlight, Box2 area, bool canWait) {
    const float texel = sunlight.Texel;
    const PixelBox needed = PixelBox::Around({area.Min / texel, area.Max / texel});
    PixelBox held = sunlight.Held;
    if (needed.Within(held) == needed) {
        return true;
    }
    // Only what the piece needs is drawn, and only what the map did not hold yet: the whole map takes as long as a few
    // frames. What it held stays while the two fit in it together, the texture wrapping around so that any part of the
    // sun's plane as large as the map has room in it; and while what lies between the two is not much more than the
    // piece needs. The pieces around a picture that zooming out has shrunk lie on all sides of the screen, and would
    // have the map cast all that they surround.
    const Vector2Int side = sunlight.Map->Target.Size();
    PixelBox now = held.IsEmpty() ? needed : PixelBox{glm::min(held.Min, needed.Min), glm::max(held.Max, needed.Max)};
    const auto texels = [](PixelBox box) {
        return box.IsEmpty() ? 0.0 : static_cast<double>(box.Size().x) * box.Size().y;
    };
    if (now.Size().x > side.x || now.Size().y > side.y ||
        texels(now) - texels(held.Within(now)) > HeldWhileCasting * texels(needed)) {
        now = needed;
    }
    held = held.Within(now);
    if (!canWait) {
        sunlight.Held = now;
        ForEachPartBeyond(now, held, [&](PixelBox part) { CastShadows(list, sunlight, part); });
        return true;
    }
    // A piece that can wait has its sunlight cast a strip at a time, each of which leaves what the map holds a
    // rectangle: below and above what it holds, as wide as that, then on either side, as high as all.
    // Rows of a strip that width, as many as the budget leaves, of those still free.
    const auto rows = [this](int width, int free) {
        return std::clamp(static_cast<int>(_castBudget) / std::max(width, 1), 1, free);
    };
    while (held != now && _castBudget > 0) {
        PixelBox strip;
        if (held.IsEmpty()) {
            strip = {now.Min, {now.Max.x, now.Min.y + rows(now.Size().x, now.Size().y)}};
            held = strip;
        } else if (held.Min.y > now.Min.y) {
            strip = {{held.Min.x, held.Min.y - rows(held.Size().x, held.Min.y - now.Min.y)}, {held.Max.x, held.Min.y}};
            held.Min.y = strip.Min.y;
        } else if (held.Max.y < now.Max.y) {
            strip = {{held.Min.x, held.Max.y}, {held.Max.x, held.Max.y + rows(held.Size().x, now.Max.y - held.Max.y)}};
            held.Max.y = strip.Max.y;
        } else if (held.Min.x > now.Min.x) {
            strip = {{held.Min.x - rows(held.Size().y, held.Min.x - now.Min.x), held.Min.y}, {held.Min.x, held.Max.y}};
            held.Min.x = strip.Min.x;
        } else {
            strip = {{held.Max.x, held.Min.y}, {held.Max.x + rows(held.Size().y, now.Max.x - held.Max.x), held.Max.y}};
            held.Max.x = strip.Max.x;
        }
        sunlight.Held = held;
        CastShadows(list, sunlight, strip);
    }
    return held == now;
}

bool SceneryCache::IsSunlit(const DrawList& list, Picture& picture, PixelBox area) {
    Sunlight& sunlight = SunlightFor(picture);
    const Box2 needed = SceneryLight::Needed(InMetres(area, picture.Scale), sunlight.Texel);
    // A part whose sunlight the map cannot hold at once is painted in pieces, each cast as it comes.
    const Vector2 reach = Vector2(sunlight.Map->Target.Size() - 2) * sunlight.Texel;
    if (needed.Size().x > reach.x || needed.Size().y > reach.y) {
        return true;
    }
    return CoverShadows(list, sunlight, needed, true);
}

SceneryCache::Sunlight& SceneryCache::SunlightFor(const Picture& picture) {
    Sunlight& sunlight = SunlightOf(picture);
    if (!sunlight.Map) {
        sunlight.Map.emplace(Vector2Int(3328, 1408), GL_REPEAT);
    }
    if (const float texel = ShadowTexelFor(picture.Scale); std::exchange(sunlight.Texel, texel) != texel) {
        sunlight.Held = {};
    }
    return sunlight;
}

void SceneryCache::CastShadows(const DrawList& list, Sunlight& sunlight, PixelBox texels) {
    if (texels.IsEmpty()) {
        return;
    }
    _castBudget -= static_cast<float>(texels.Size().x) * static_cast<float>(texels.Size().y);
    ShadowMap& map = *sunlight.Map;
    const float texelsPerMetre = 1 / sunlight.Texel;
    const Vector2Int side = map.Target.Size();
    const auto draw = [this] { _drawCalls += _painter.DrawDepth(); };
    ForEachLap(texels, side, [&](PixelBox inMap, Vector2Int origin) {
        map.Seen.Area = InMetres({origin, origin + side}, texelsPerMetre);
        map.Target.Clear({}, inMap);
        _painter.Begin(map.Seen, InMetres({origin + inMap.Min - 1, origin + inMap.Max + 1}, texelsPerMetre));
        for (std::size_t i = 0; i < _known.size(); ++i) {
            if (SceneryLight::CastsShadow(_known[i].Bounds)) {
                AddInParts(_painter, list.Scenery[i].Instance, draw);
            }
        }
        draw();
    });
}

float SceneryCache::ChooseScale(const View& view) {
    const float pixelsPerMetre = view.PixelsPerMetre;
    const float before = std::exchange(_viewScale, pixelsPerMetre);
    _isZoomingOut = pixelsPerMetre < before;
    if (before <= 0 || before == pixelsPerMetre) {
        return pixelsPerMetre;
    }
    const auto canStretch = [pixelsPerMetre](float scale) {
        return scale > 0 && scale <= pixelsPerMetre && pixelsPerMetre <= scale * MostStretch;
    };
    if (canStretch(Shown().Scale)) {
        return Shown().Scale;
    }
    // A picture on its way is kept while it covers the screen, even shrunk, rather than begun again.
    if (const Picture& coming = *_pictures[1 - _shown];
        canStretch(coming.Scale) || (coming.Scale > pixelsPerMetre && Covers(coming, view))) {
        return coming.Scale;
    }
    return pixelsPerMetre * (_isZoomingOut ? ZoomOutReserve : ZoomReserve);
}

Box2 SceneryCache::InMetres(PixelBox area, float scale) {
    return {Vector2(area.Min) / scale, Vector2(area.Max) / scale};
}

PixelBox SceneryCache::WithinCorners(PixelBox band, Side side, float scale) const {
    const Box2 area = InMetres(band, scale);
    const bool isUpright = side == Side::Up || side == Side::Down;
    const int deep = isUpright ? band.Size().y : band.Size().x;
    // The corners of what the band holds, by the stride where each thing begins as the band grows.
    std::vector<std::size_t> corners(static_cast<std::size_t>((deep + Stride - 1) / Stride), 0);
    for (const Known& each : _known) {
        const Box2& outline = each.OnPicture;
        if (!outline.Touches(area)) {
            continue;
        }
        const float into = side == Side::Up      ? outline.Min.y * scale - static_cast<float>(band.Min.y)
                           : side == Side::Down  ? static_cast<float>(band.Max.y) - outline.Max.y * scale
                           : side == Side::Right ? outline.Min.x * scale - static_cast<float>(band.Min.x)
                                                 : static_cast<float>(band.Max.x) - outline.Max.x * scale;
        const auto stride =
            std::clamp(static_cast<int>(std::floor(into / Stride)), 0, static_cast<int>(corners.size()) - 1);
        corners[static_cast<std::size_t>(stride)] += each.Corners;
    }
    std::size_t strides = 1;
    std::size_t held = corners[0];
    while (strides < corners.size() && static_cast<float>(held + corners[strides]) <= _cornerBudget) {
        held += corners[strides++];
    }
    const int kept = std::min(static_cast<int>(strides) * Stride, deep);
    switch (side) {
    case Side::Up:
        return {band.Min, {band.Max.x, band.Min.y + kept}};
    case Side::Down:
        return {{band.Min.x, band.Max.y - kept}, band.Max};
    case Side::Right:
        return {band.Min, {band.Min.x + kept, band.Max.y}};
    case Side::Left:
        return {{band.Max.x - kept, band.Min.y}, band.Max};
    }
    return band;
}

void SceneryCache::Paint(const DrawList& list, Picture& picture, PixelBox area) {
    // What changed may lie beyond what the picture holds, which leaves the box inside out.
    if (area.IsEmpty()) {
        return;
    }
    const int texels = area.Size().x * area.Size().y;
    _budget -= texels;
    const std::size_t cornersBefore = _cornersPainted;
    if (&picture == &Shown()) {
        const Box2 painted{area.Min, area.Max};
        _repainted = _repainted.IsEmpty() ? painted : _repainted.Union(painted);
    }
    ForEachLap(area, _pictureSize, [&](PixelBox texels, Vector2Int origin) {
        if (texels.Size().x <= _strip->Samples.Size().x) {
            PaintPiece(list, picture, texels, origin, *_strip);
            return;
        }
        const int rows = _band->Samples.Size().y;
        for (int y = texels.Min.y; y < texels.Max.y; y += rows) {
            PaintPiece(list, picture, {{texels.Min.x, y}, {texels.Max.x, std::min(y + rows, texels.Max.y)}}, origin,
                       *_band);
        }
    });
    _cornerBudget -= static_cast<float>(_cornersPainted - cornersBefore);
}

void SceneryCache::PaintPiece(const DrawList& list, Picture& picture, PixelBox texels, Vector2Int origin,
                              const Scratch& scratch) {
    Sunlight& sunlight = SunlightFor(picture);
    const Box2 shown = InMetres({origin + texels.Min, origin + texels.Max}, picture.Scale);
    const Box2 needed = SceneryLight::Needed(shown, sunlight.Texel);
    // Less two texels, which rounding may add.
    const Vector2 reach = Vector2(sunlight.Map->Target.Size() - 2) * sunlight.Texel;
    const Vector2Int size = texels.Size();
    if ((needed.Size().x > reach.x || needed.Size().y > reach.y) && std::max(size.x, size.y) > 1) {
        const bool isCutAcross = size.x >= size.y;
        const Vector2Int cut = texels.Min + (isCutAcross ? Vector2Int(size.x / 2, 0) : Vector2Int(0, size.y / 2));
        PaintPiece(list, picture,
                   {texels.Min, isCutAcross ? Vector2Int(cut.x, texels.Max.y) : Vector2Int(texels.Max.x, cut.y)},
                   origin, scratch);
        PaintPiece(list, picture, {cut, texels.Max}, origin, scratch);
        return;
    }
    CoverShadows(list, sunlight, needed, false);

    // Drawn at the scratch buffer's corner, where the picture plane's pixels fall on its own.
    const PixelBox inScratch{{0, 0}, size};
    _painter.Begin(
        {View::Turn(), InMetres({origin + texels.Min, origin + texels.Min + scratch.Samples.Size()}, picture.Scale)},
        shown);
    scratch.Samples.Clear(_background, inScratch);
    const auto draw = [this, &sunlight] {
        _cornersPainted += _painter.Gathered();
        _drawCalls += _painter.DrawScenery(*sunlight.Map);
    };
    for (const SceneryInstance& each : list.Scenery) {
        AddInParts(_painter, each.Instance, draw);
    }
    draw();
    scratch.Samples.CopyTo(&scratch.Resolved.Kept, inScratch, {0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scratch.Resolved.Kept.CopyTo(&picture.Kept, inScratch, texels.Min, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace Platform
