#pragma once

#include "Platform/Rendering/Atlas.h"

namespace Platform {

/// Draws a frame's quads with one call. Round corners, rims, soft edges, radial fills and clipping are all cut as
/// geometry, so that a pixel costs no more than one look at the atlas.
class OverlayPainter : Engine::Pinned {
public:
    explicit OverlayPainter(MeshPainter& meshes);

    /// Returns the number of draw calls.
    int Draw(std::span<const Engine::Quad> quads, const Gl::Target* surface, Gl::Vector2Int size);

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

    void Flush();
    void Add(const Engine::Quad& quad);
    Engine::Box2 PlaceInAtlas(const Engine::Quad& quad);
    void KeepWithin(const Engine::Box2& clip);
    void AddShape(const Engine::Quad& quad, Engine::Vector2 half);
    void AddBand(const Polygon& outer, const Polygon& inner);
    void AddPolygon(std::span<const Point> points);

    Atlas _atlas;
    Gl::Program _program;
    Gl::Batch<Vertex> _batch;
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
