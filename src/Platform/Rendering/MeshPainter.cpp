/*
 * Gathers the faces of mesh instances that look towards a viewer into one batch of triangles, and
 * draws that batch into the bound target with one of four shader programs. `Begin` sets the
 * projection and area, `Add` culls, colours and places faces by them, and a draw method sends the
 * batch off and empties it. The draw methods set their own uniforms and then share `Draw`, which
 * takes the projection from `Begin` again. The sun's direction is shared by the shading, the
 * shadow map and the shadow lengths, so these agree.
 */
#include "Platform/Rendering/MeshPainter.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>

namespace Platform {

using namespace Engine;

namespace {

// `Sunlight` in the shader and `ShadowPerMetre` both divide by the Y of the direction to the sun,
// so these angles must keep it above the horizon.
constexpr float SunYawDegrees = -42;
constexpr float SunPitchDegrees = 52;

constexpr const char* DepthVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
})";

// A level face in the sun shows exactly its own colour, and shade is cool.
constexpr const char* Lighting = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;
uniform mat4 toClip;
uniform mat4 toSun;
uniform vec3 sun;
uniform vec4 texel; // Across and along in the map's own units, in metres, and as depth.
const vec3 skyLight = vec3(0.75, 0.76, 0.85);
vec3 Shade() {
    return color.rgb * mix(vec3(1.0), skyLight + dot(normal, vec3(0.03, 0.04, 0.09)) - 0.04, color.a);
}
vec3 Sunlight() {
    return color.rgb * color.a * (1.0 - skyLight) * max(dot(normal, sun), 0.0) / sun.y;
})";

// The place looked up is moved 1.6 texels out along the normal and a little towards the sun, or
// faces would speckle themselves with shadow. Level and glowing faces get 10 added to `height`,
// which puts them past the 0.6 where the darkening near the floor ends.
constexpr const char* SceneryVertexShader = R"(
flat out vec3 shade;
flat out vec3 sunlight;
out vec3 inShadowMap;
out float height;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    shade = Shade();
    sunlight = Sunlight();
    inShadowMap = (toSun * vec4(position + normal * texel.z * 1.6, 1.0)).xyz * 0.5 + 0.5 - vec3(0.0, 0.0, texel.w);
    height = position.y + 10.0 * (abs(normal.y) + 1.0 - color.a);
})";

// Upright faces darken towards the floor, which sets things on it.
constexpr const char* SceneryFragmentShader = R"(
uniform sampler2DShadow shadowMap;
uniform vec4 texel;
flat in vec3 shade;
flat in vec3 sunlight;
in vec3 inShadowMap;
in float height;
out vec4 result;
float lightAt(float x, float y) {
    return texture(shadowMap, inShadowMap + vec3(vec2(x, y) * texel.xy, 0.0));
}
void main() {
    float light = 0.25 * (lightAt(-0.7, -0.3) + lightAt(0.3, -0.7) + lightAt(0.7, 0.3) + lightAt(-0.3, 0.7));
    result = vec4((shade + sunlight * light) * (0.9 + 0.1 * smoothstep(0.0, 0.6, height)), 1.0);
})";

// Sunlight is added in full, without a look at the shadow map, so no shadow falls on what moves.
constexpr const char* MovingVertexShader = R"(
flat out vec3 lit;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    lit = Shade() + Sunlight();
})";

// What the scenery hides is drawn clear: all that it covers in turn is hidden too.
constexpr const char* MovingFragmentShader = R"(
uniform sampler2D backdrop;
uniform vec4 mapping;
flat in vec3 lit;
out vec4 result;
void main() {
    result = vec4(lit, 1.0) * step(gl_FragCoord.z, texture(backdrop, gl_FragCoord.xy * mapping.xy + mapping.zw).r);
})";

constexpr const char* MovingOnDepthFragmentShader = R"(
flat in vec3 lit;
out vec4 result;
void main() {
    result = vec4(lit, 1.0);
})";

// Only X and Y of the turned corners are kept, as depth has no part in whether a face touches the
// area.
Box2 Outline(std::span<const Vector3> corners, const Matrix& turn) {
    Box3 bounds;
    for (const Vector3 corner : corners) {
        bounds.Include(turn * Vector4(corner, 1));
    }
    return {bounds.Min, bounds.Max};
}

/// Takes normals where the matrix takes the faces, whatever its scale, but not to unit length.
glm::mat3 ForNormals(const Matrix& matrix) {
    const glm::mat3 m(matrix);
    // The cofactors are the inverse transpose times the determinant, found without a division.
    // Scaled by 2 along X, a normal along (1, 1, 0) becomes one along (1, 2, 0), still square to
    // the stretched face.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    // The dot product is the determinant. It is negative for a mirroring matrix, whose normals
    // would otherwise point into the mesh.
    return glm::dot(cofactors[0], m[0]) < 0 ? -cofactors : cofactors;
}

Vector3 TowardsViewer(const Matrix& turn) {
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse: this
    // is the world direction that the turn takes to +Z.
    return Vector4(0, 0, 1, 0) * turn;
}

} // namespace

Matrix Projection::ToClip() const {
    return glm::ortho(Area.Min.x, Area.Max.x, Area.Min.y, Area.Max.y, -Reach, Reach) * Turn;
}

Box2 Outline(const Box3& box, const Matrix& turn) {
    const Box3 turned = box.Through(turn);
    return {turned.Min, turned.Max};
}

const Matrix& Sun::Turn() {
    static const Matrix turn = TurnToLookFrom(SunYawDegrees, SunPitchDegrees);
    return turn;
}

Vector3 Sun::ShadowPerMetre() {
    const Vector3 sun = TowardsViewer(Turn());
    // With the sun towards (0.6, 0.8, 0) this gives (-0.75, 0, 0): a post of 2 metres throws a
    // shadow of 1.5.
    return Vector3(-sun.x, 0, -sun.z) / sun.y;
}

ShadowMap::ShadowMap(Vector2Int size, GLint wrap)
    : Depth(size, GL_DEPTH_COMPONENT16, GL_LINEAR), Target(size, nullptr, &Depth) {
    Depth.Bind(0);
    // The shader reads this through a `sampler2DShadow`, whose results are undefined unless the
    // texture compares.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::array<Gl::Attribute, 3> MeshPainter::Vertex::Layout() {
    // In the order of the locations in `Lighting`. The fourth byte of the normal only fills up the
    // four, and the shader's `vec3` drops it.
    return {{{3, GL_FLOAT, offsetof(Vertex, Position)},
             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)},
             {4, GL_BYTE, offsetof(Vertex, Normal)}}};
}

MeshPainter::MeshPainter()
    : _depth(DepthVertexShader, "void main() {}"),
      _scenery(std::string(Lighting) + SceneryVertexShader, SceneryFragmentShader),
      _moving(std::string(Lighting) + MovingVertexShader, MovingFragmentShader),
      _movingOnDepth(std::string(Lighting) + MovingVertexShader, MovingOnDepthFragmentShader) {}

void MeshPainter::Begin(const Projection& projection, Box2 area) {
    // The batch is left as it is, so corners not yet drawn would be drawn with the new projection.
    // Draw them first.
    _projection = projection;
    _area = area;
}

std::size_t MeshPainter::CornersFacing(const MeshInstance& instance, const Matrix& turn) {
    // Turning the one direction into the mesh's own space spares turning each face's normal. `Add`
    // makes the same test.
    const Vector3 towardsViewer = TowardsViewer(turn) * ForNormals(instance.Placement);
    std::size_t corners = 0;
    for (const Mesh::Face& face : instance.Part->Faces) {
        if (glm::dot(face.Normal, towardsViewer) > 0) {
            corners += face.CornerCount;
        }
    }
    return corners;
}

void MeshPainter::Add(const MeshInstance& instance) {
    const Mesh::Part& part = *instance.Part;
    const Matrix toPlane = _projection.Turn * instance.Placement;
    const Box2 outline = Outline(part.Bounds, toPlane);
    if (!outline.Touches(_area)) {
        return;
    }
    // An instance that lies wholly within the area needs no test of its single faces.
    const bool isCut = !_area.Contains(outline.Min) || !_area.Contains(outline.Max);
    const glm::mat3 forNormals = ForNormals(instance.Placement);
    const Vector3 towardsViewer = TowardsViewer(_projection.Turn) * forNormals;
    const glm::mat3 turn(instance.Placement);
    const Vector3 origin = instance.Placement[3];
    const Color highlight = instance.Highlight;

    for (const Mesh::Face& face : part.Faces) {
        const std::span corners(&part.Corners[face.FirstCorner], face.CornerCount);
        if (glm::dot(face.Normal, towardsViewer) <= 0 || (isCut && !Outline(corners, toPlane).Touches(_area))) {
            continue;
        }
        const Vector3 color = glm::mix(face.Color, {highlight.R, highlight.G, highlight.B}, highlight.A);
        // An alpha of 0 makes the shader leave out both shade and sunlight, so a glowing face
        // shows its plain colour.
        const Gl::Rgba bytes = Gl::ToBytes({color, face.IsGlowing ? 0 : 1});
        // `ForNormals` does not keep lengths, and a longer normal would overflow the signed bytes.
        const glm::vec<4, std::int8_t> normal(glm::normalize(forNormals * face.Normal) * 127.0F, 0);
        std::ranges::transform(corners, _batch.AddPolygon(corners.size()).begin(), [&](Vector3 corner) {
            return Vertex{turn * corner + origin, bytes, normal};
        });
    }
}

int MeshPainter::DrawDepth() {
    _depth.Use();
    return Draw(_depth);
}

int MeshPainter::DrawScenery(const ShadowMap& shadows) {
    const float metres = shadows.MetresPerTexel();
    _scenery.Use();
    _scenery.Set("toSun", shadows.Seen.ToClip());
    // Depth from 0 to 1 spans twice `Reach`, 800 metres. At 0.1 metres per texel the last value is
    // 0.000125 plus one step of the map's 16 bits.
    _scenery.Set("texel", Vector4(1.0F / Vector2(shadows.Target.Size()), metres,
                                  metres / (2 * Projection::Reach) + 1.0F / 0xFFFF));
    _scenery.Set("shadowMap", shadows.Depth, 0);
    return Draw(_scenery);
}

int MeshPainter::DrawMoving(const Backdrop& backdrop) {
    _moving.Use();
    // The backdrop is read while drawing, so it must not be the depth of the bound target as well.
    _moving.Set("backdrop", backdrop.Depth, 0);
    _moving.Set("mapping", backdrop.Mapping);
    return Draw(_moving);
}

int MeshPainter::DrawMoving() {
    _movingOnDepth.Use();
    return Draw(_movingOnDepth);
}

int MeshPainter::Draw(const Gl::Program& program) {
    // The program must be in use by now, since the setters act on whichever is.
    program.Set("toClip", _projection.ToClip());
    program.Set("sun", TowardsViewer(Sun::Turn()));
    Gl::SetMode(Gl::Mode::DepthTested);
    return _batch.Flush();
}

} // namespace Platform
