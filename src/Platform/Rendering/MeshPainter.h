#pragma once

#include "Engine/Drawing/DrawList.h"
#include "Platform/Rendering/Gl.h"

namespace Platform {

/// A rectangle of the plane that a camera or the sun looks at.
struct Projection {
    /// How many metres before and behind the plane things may be.
    static constexpr float Reach = 400;

    /// From the world to that plane, in metres.
    Engine::Matrix Turn{1};
    Engine::Box2 Area;

    Engine::Matrix ToClip() const;
};

/// The part of a plane that a box in the world covers.
Engine::Box2 Outline(const Engine::Box3& box, const Engine::Matrix& turn);

namespace Sun {

const Engine::Matrix& Turn();
/// How far along the ground the shadow of a point lies, for each metre of its height.
Engine::Vector3 ShadowPerMetre();

} // namespace Sun

/// How far the sun's light gets.
struct ShadowMap {
    /// Beyond its edges it is either clamped to them, or repeats.
    explicit ShadowMap(Gl::Vector2Int size, GLint wrap = GL_CLAMP_TO_EDGE);

    float MetresPerTexel() const { return Seen.Area.Size().x / static_cast<float>(Target.Size().x); }

    Gl::Texture Depth;
    Gl::Target Target;
    /// Its texels are square.
    Projection Seen{Sun::Turn()};
};

/// The depth of the scenery, which hides what moves behind it.
struct Backdrop {
    const Gl::Texture& Depth;
    /// From a pixel of the screen to the scenery's textures: a scale in X and Y, then an offset.
    Engine::Vector4 Mapping;
};

/// Draws meshes. The faces that look away are dropped on the processor, and the rest merged into one draw call:
/// without a graphics card, each triangle that is handed over costs far more than that does.
class MeshPainter {
public:
    MeshPainter();

    /// Starts to gather the faces that lie within a part of a projection's plane.
    void Begin(const Projection& projection, Engine::Box2 area);
    void Add(const Engine::MeshInstance& instance);
    /// The corners of an instance's faces that look towards the viewer of a turn: all that `Add` may gather of it.
    static std::size_t CornersFacing(const Engine::MeshInstance& instance, const Engine::Matrix& turn);
    /// Corners gathered since the last draw.
    std::size_t Gathered() const { return _batch.VertexCount(); }
    /// Draws what was gathered, with `draw`, once that is a lot, and flushes. The driver keeps what it worked out for
    /// the faces drawn until a flush, which would otherwise grow with the whole mall.
    template <class Draw>
    void DrawIfMany(const Draw& draw) {
        if (Gathered() >= MostCorners) {
            draw();
            glFlush();
        }
    }

    /// Each draws what was gathered into the bound target, and returns the number of draw calls.
    int DrawDepth();
    int DrawScenery(const ShadowMap& shadows);
    /// Draws what moves clear where the scenery of `backdrop` lies in front of it.
    int DrawMoving(const Backdrop& backdrop);
    /// Draws what moves into a target whose depth holds all that may hide it already.
    int DrawMoving();

private:
    struct Vertex {
        static std::array<Gl::Attribute, 3> Layout();

        Engine::Vector3 Position;
        /// The alpha is 0 for a face that glows.
        Gl::Rgba Color;
        glm::vec<4, std::int8_t> Normal;
    };

    int Draw(const Gl::Program& program);

    static constexpr std::size_t MostCorners = 1 << 13;

    Gl::Program _depth;
    Gl::Program _scenery;
    Gl::Program _moving;
    Gl::Program _movingOnDepth;
    Gl::Batch<Vertex> _batch;
    Projection _projection;
    Engine::Box2 _area;
};

} // namespace Platform
