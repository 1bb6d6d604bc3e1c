#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Pinned.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Owners of OpenGL ES objects. Each needs the context to be current for as long as it lives.
namespace Platform::Gl {

using Engine::Vector2Int;
using Rgba = glm::vec<4, std::uint8_t>;

/// Whole pixels, from Min up to but not including Max.
struct PixelBox {
    Vector2Int Min{0};
    Vector2Int Max{0};

    /// The smallest that holds the area.
    static PixelBox Around(Engine::Box2 area);

    Vector2Int Size() const { return Max - Min; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    PixelBox Within(PixelBox other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const PixelBox&) const = default;
};

/// The screen in square tiles of some pixels, counted from its bottom left; the last row and column may reach beyond
/// it. What is drawn again, or left out, is decided a tile at a time.
struct TileGrid {
    static constexpr int Side = 16;

    TileGrid() = default;
    explicit TileGrid(Vector2Int screen) : Screen(screen), Count((screen + Side - 1) / Side) {}

    PixelBox All() const { return {{0, 0}, Count}; }
    std::size_t Size() const { return static_cast<std::size_t>(Count.x) * Count.y; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * Count.x + x; }
    /// The tiles that an area, in pixels of the screen, reaches into.
    PixelBox Reached(Engine::Box2 area) const {
        return PixelBox::Around({area.Min / float(Side), area.Max / float(Side)}).Within(All());
    }
    /// The tiles that lie wholly within an area.
    PixelBox Inside(Engine::Box2 area) const {
        return PixelBox{Vector2Int(glm::ceil(area.Min / float(Side))), Vector2Int(glm::floor(area.Max / float(Side)))}
            .Within(All());
    }
    /// The pixels of the screen that some tiles cover.
    PixelBox Pixels(PixelBox tiles) const {
        return PixelBox{tiles.Min * Side, tiles.Max * Side}.Within({{0, 0}, Screen});
    }
    /// Half a tile, in clip space, where the screen runs from -1 to 1.
    Engine::Vector2 HalfInClipSpace() const { return float(Side) / Engine::Vector2(Screen); }
    /// Sets the marks of some tiles, one for each tile of the grid.
    void Mark(std::vector<bool>& marks, PixelBox tiles, bool value = true) const {
        for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
            for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
                marks[Index(x, y)] = value;
            }
        }
    }

    /// Calls `rect(tiles)` for rectangles of marked tiles that cover each of them once: the runs of marked tiles in a
    /// row, each joined with the same run in the rows below it, so that few patches are drawn.
    template <class Rect>
    void ForEachRect(const std::vector<bool>& marked, Rect rect) const {
        std::vector<PixelBox> open;
        std::vector<PixelBox> next;
        // One row beyond the last closes all that is still open.
        for (int y = 0; y <= Count.y; ++y) {
            next.clear();
            std::size_t below = 0;
            for (int x = 0; y < Count.y && x < Count.x; ++x) {
                const int first = x;
                while (x < Count.x && marked[Index(x, y)]) {
                    ++x;
                }
                if (x == first) {
                    continue;
                }
                while (below < open.size() && open[below].Min.x < first) {
                    rect(open[below++]);
                }
                if (below < open.size() && open[below].Min.x == first && open[below].Max.x == x) {
                    next.push_back({open[below].Min, {x, y + 1}});
                    ++below;
                } else {
                    next.push_back({{first, y}, {x, y + 1}});
                }
            }
            while (below < open.size()) {
                rect(open[below++]);
            }
            std::swap(open, next);
        }
    }

    Vector2Int Screen{0};
    Vector2Int Count{0};
};

/// Windows keep their pixels blue first. Where the driver can draw into textures in that order, it gives
/// `GL_BGRA_EXT`, else `GL_RGBA8`, which every device can.
GLenum WindowOrder();

class Texture : Engine::Pinned {
public:
    /// It repeats beyond its edges.
    Texture(Vector2Int size, GLenum format, GLint filter);
    ~Texture();

    GLuint Id() const { return _id; }
    void Bind(int unit) const;
    void Upload(PixelBox area, std::span<const Rgba> pixels) const;

private:
    GLuint _id = 0;
};

/// How the textures bound to a unit are looked at while it is bound there, in place of their own filter.
class Sampler : Engine::Pinned {
public:
    explicit Sampler(GLint filter);
    ~Sampler();

    void Bind(int unit) const;
    /// Gives the unit back to the textures' own filters.
    static void Unbind(int unit);

private:
    GLuint _id = 0;
};

/// Something to draw into.
class Target : Engine::Pinned {
public:
    /// Draws into textures, either of which may be null.
    Target(Vector2Int size, const Texture* color, const Texture* depth);
    /// With depth and anti-aliasing, in buffers of its own.
    explicit Target(Vector2Int size);
    ~Target();

    Vector2Int Size() const { return _size; }
    void Bind() const;
    /// Binds and clears all of it.
    void Clear(Engine::Color color) const;
    /// Binds it, clears an area, and keeps drawing within that area until a target is next bound.
    void Clear(Engine::Color color, PixelBox area) const;
    /// To the window if there is no other. An anti-aliased target can only be copied to the same place.
    void CopyTo(const Target* other, PixelBox area, Vector2Int corner, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    /// As `CopyTo`, from a target drawn upside down, as a window keeps its rows: from the top. The area is given as it
    /// lies the right way up.
    void CopyUpsideDownTo(const Target* other, PixelBox area, Vector2Int corner) const;
    /// Scales all of its colours, smoothly, to an area of another.
    void ScaleTo(const Target& other, PixelBox area) const;

private:
    void CheckComplete() const;
    /// Copies from one corner of an area to the other, which may lie either way of it.
    void Blit(const Target* other, Vector2Int from, Vector2Int to, Vector2Int corner, GLbitfield buffers) const;

    Vector2Int _size;
    GLuint _id = 0;
    std::array<GLuint, 2> _buffers{};
};

/// Draws only within the area until a target is next bound; within nothing if it is empty.
void ClipTo(PixelBox area);

/// Binds the window's own surface, or a target if there is one.
void BindSurface(const Target* target, Vector2Int size);

class Program : Engine::Pinned {
public:
    /// The sources are given without a version or a precision.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();

    /// The setters act on the program in use.
    void Use() const;
    void Set(const char* name, Engine::Vector2 value) const;
    void Set(const char* name, Engine::Vector3 value) const;
    void Set(const char* name, Engine::Vector4 value) const;
    void Set(const char* name, const Engine::Matrix& value) const;
    void Set(const char* name, const Texture& texture, int unit) const;

private:
    GLuint _id;
};

/// One input of a vertex shader. Bytes arrive as fractions.
struct Attribute {
    GLint Count;
    GLenum Type;
    std::size_t Offset;
};

/// Buffers that are filled anew for each draw call.
class Stream : Engine::Pinned {
public:
    Stream(std::span<const Attribute> layout, std::size_t vertexSize);
    ~Stream();

    void Draw(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;

private:
    GLuint _layout = 0;
    std::array<GLuint, 2> _buffers{};
};

/// Gathers convex polygons, and draws them with one call. The vertex type gives its `Layout()`.
template <class Vertex>
class Batch {
public:
    /// Room for the corners of one polygon, which lasts until the next is added.
    std::span<Vertex> AddPolygon(std::size_t cornerCount) {
        const auto first = static_cast<std::uint32_t>(_vertexCount);
        const std::span indices = Extend(_indices, _indexCount, 3 * (cornerCount - 2));
        for (std::uint32_t i = 0; i + 2 < cornerCount; ++i) {
            indices[3 * i] = first;
            indices[3 * i + 1] = first + i + 1;
            indices[3 * i + 2] = first + i + 2;
        }
        return Extend(_vertices, _vertexCount, cornerCount);
    }

    bool IsEmpty() const { return _indexCount == 0; }
    std::size_t VertexCount() const { return _vertexCount; }

    /// Draws what has been gathered, and forgets it. Returns the number of draw calls, which is 0 for nothing.
    int Flush() {
        if (IsEmpty()) {
            return 0;
        }
        _stream.Draw(std::as_bytes(std::span(_vertices.data(), _vertexCount)), {_indices.data(), _indexCount});
        _vertexCount = 0;
        _indexCount = 0;
        return 1;
    }

private:
    template <class T>
    static std::span<T> Extend(std::vector<T>& items, std::size_t& used, std::size_t count) {
        used += count;
        if (used > items.size()) {
            items.resize(2 * used);
        }
        return {items.data() + used - count, count};
    }

    Stream _stream{Vertex::Layout(), sizeof(Vertex)};
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
};

/// Sets how the next draw calls meet what is there already. Overwrite replaces the colour and the depth both.
enum class Mode { Replace, DepthTested, Blended, Overwrite };
void SetMode(Mode mode);

inline Rgba ToBytes(Engine::Vector4 fractions) {
    return glm::clamp(fractions, 0.0F, 1.0F) * 255.0F + 0.5F;
}

} // namespace Platform::Gl
