#include "Platform/Rendering/Atlas.h"

#include "Platform/Pictures.h"

#include <algorithm>

namespace Platform {

using namespace Engine;
using Gl::PixelBox;

namespace {

/// A larger sheet would keep more pictures, but costs four times the memory, and the pictures come back soon enough.
constexpr int SheetSide = 2048;
constexpr int LargestSprite = 1536;
/// Up to this side a model is painted twice as fine, since its details are smaller than a pixel.
constexpr int SmallSprite = 160;
/// Models are painted this many pixels a side at a time at most.
constexpr int ModelTile = 256;
constexpr int WhiteSide = 2;
/// The share of a model's picture that stays free on each side.
constexpr float ModelMargin = 0.04F;
/// A page of glyphs goes up this many rows at a time: at four bytes a texel the whole page would be a buffer of four
/// megabytes, for a moment, each time a glyph is added.
constexpr int PageRows = 32;

bool CanStandIn(int made, int wanted) {
    return 10 * made >= 7 * wanted && made <= 2 * wanted;
}

/// The square of a plane that shows all of a mesh.
Box2 Frame(const Mesh& mesh, const Matrix& turn) {
    Box3 seen;
    for (const Mesh::Part& part : mesh.Parts()) {
        for (const Vector3 corner : part.Corners) {
            seen.Include(turn * Vector4(corner, 1));
        }
    }
    const Vector2 center = seen.Center();
    const float half = std::max(seen.Size().x, seen.Size().y) / (2 - 4 * ModelMargin);
    return {center - half, center + half};
}

} // namespace

Atlas::Sheet::Sheet(Vector2Int size) : Texture(size, GL_RGBA8, GL_LINEAR), Target(size, &Texture, nullptr) {
    Texture.Upload({{0, 0}, Vector2Int(WhiteSide)}, std::vector(WhiteSide * WhiteSide, Gl::Rgba(255)));
}

Atlas::Atlas(MeshPainter& meshes, std::function<void()> beforeEmptying)
    : _meshes(meshes), _beforeEmptying(std::move(beforeEmptying)) {
    Empty();
}

void Atlas::Forget() {
    Empty();
    _isExactNextFrame = true;
}

void Atlas::BeginFrame() {
    ++_frame;
    _isExact = std::exchange(_isExactNextFrame, false);
    _drawCalls = 0;
}

PixelBox Atlas::Find(const Sprite& sprite, int side) {
    side = std::clamp(side, 1, LargestSprite);
    Sizes& sizes = _sprites[sprite];
    const auto nearest =
        std::ranges::min_element(sizes.Made, {}, [side](PixelBox made) { return std::abs(made.Size().x - side); });
    if (nearest != sizes.Made.end() && (_isExact ? nearest->Size().x == side : CanStandIn(nearest->Size().x, side))) {
        if (nearest->Size().x == side) {
            return *nearest;
        }
        std::erase_if(sizes.Missed, [this](auto miss) { return miss.second < _frame - 1; });
        if (std::ranges::count(sizes.Missed, std::pair(side, _frame - 1)) == 0) {
            sizes.Missed.emplace_back(side, _frame);
            ++_standIns;
            return *nearest;
        }
    }

    const PixelBox place = Reserve(Vector2Int(side));
    if (sprite.starts_with("Models/")) {
        PaintModel(sprite, place);
    } else {
        _sheet->Texture.Upload(place, DrawIcon(sprite, side).Pixels);
    }
    _sprites[sprite].Made.push_back(place);
    return place;
}

PixelBox Atlas::Find(const AlphaTexture& page) {
    auto known = _pages.find(&page);
    if (known == _pages.end() || known->second.Place.Size() != Vector2Int(page.Width, page.Height)) {
        const PixelBox place = Reserve({page.Width, page.Height});
        known = _pages.insert_or_assign(&page, Page{place}).first;
    }
    if (std::exchange(known->second.Version, page.Version) != page.Version) {
        const PixelBox place = known->second.Place;
        std::vector<Gl::Rgba> rows(static_cast<std::size_t>(page.Width) * PageRows);
        for (int top = 0; top < page.Height; top += PageRows) {
            const int end = std::min(top + PageRows, page.Height);
            const auto from = page.Pixels.begin() + static_cast<std::ptrdiff_t>(top) * page.Width;
            const auto to = page.Pixels.begin() + static_cast<std::ptrdiff_t>(end) * page.Width;
            const auto last =
                std::transform(from, to, rows.begin(), [](std::uint8_t alpha) { return Gl::Rgba(alpha); });
            _sheet->Texture.Upload({place.Min + Vector2Int(0, top), {place.Max.x, place.Min.y + end}},
                                   {rows.begin(), last});
        }
    }
    return known->second.Place;
}

void Atlas::Empty() {
    if (!_sheet) {
        _sheet.emplace(Vector2Int(SheetSide));
    }
    _sprites.clear();
    _pages.clear();
    _shelves = {{{WhiteSide, 0}, WhiteSide}};
}

PixelBox Atlas::Reserve(Vector2Int size) {
    const Vector2Int padded = size + 2;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& each) {
        return each.Height >= padded.y && each.Height <= 2 * padded.y && each.Next.x + padded.x <= Side();
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.back().Next.y + _shelves.back().Height;
        if (top + padded.y > Side()) {
            _beforeEmptying();
            Empty();
            return Reserve(size);
        }
        shelf = _shelves.insert(shelf, {{0, top}, padded.y});
    }
    const Vector2Int corner = shelf->Next;
    shelf->Next.x += padded.x;
    // On the sheet itself: cleared from a buffer, a large place would need one as large for a moment.
    _sheet->Target.Clear({0, 0, 0, 0}, {corner, corner + padded});
    return PixelBox{corner + 1, corner + 1 + size};
}

void Atlas::PaintModel(const Sprite& sprite, PixelBox place) {
    const Mesh& mesh = Mesh::Of(sprite);
    if (mesh.Bounds().IsEmpty()) {
        return;
    }
    const auto gather = [&](const Projection& projection, Box2 area) {
        _meshes.Begin(projection, area);
        for (const Mesh::Part& part : mesh.Parts()) {
            _meshes.Add({&part});
        }
    };
    _shadows.Seen.Area = Frame(mesh, Sun::Turn());
    _shadows.Target.Clear({});
    gather(_shadows.Seen, _shadows.Seen.Area);
    _drawCalls += _meshes.DrawDepth();

    const Vector2Int size = place.Size() * (place.Size().x <= SmallSprite ? 2 : 1);
    const Gl::Texture color(size, GL_RGBA8, GL_NEAREST);
    const Gl::Target resolved(size, &color, nullptr);
    // A tile at a time, so that a large picture needs no large multisampled buffer. The picture is upside down.
    const Vector2Int tile = glm::min(size, Vector2Int(ModelTile));
    const Gl::Target scratch(tile);
    const Gl::Texture tileColor(tile, GL_RGBA8, GL_NEAREST);
    const Gl::Target tileResolved(tile, &tileColor, nullptr);
    const Box2 frame = Frame(mesh, View::Turn());
    const Vector2 metres = frame.Size() / Vector2(size);
    for (int y = 0; y < size.y; y += tile.y) {
        for (int x = 0; x < size.x; x += tile.x) {
            const float left = frame.Min.x + static_cast<float>(x) * metres.x;
            const float top = frame.Max.y - static_cast<float>(y) * metres.y;
            const Vector2 end{left + static_cast<float>(tile.x) * metres.x,
                              top - static_cast<float>(tile.y) * metres.y};
            scratch.Clear({0, 0, 0, 0});
            gather({View::Turn(), {{left, top}, end}}, {{left, end.y}, {end.x, top}});
            _drawCalls += _meshes.DrawScenery(_shadows);
            const PixelBox part{{0, 0}, glm::min(tile, size - Vector2Int(x, y))};
            scratch.CopyTo(&tileResolved, part, {0, 0});
            tileResolved.CopyTo(&resolved, part, {x, y});
        }
    }
    resolved.ScaleTo(_sheet->Target, place);
}

} // namespace Platform
