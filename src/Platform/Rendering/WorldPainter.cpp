#include "Platform/Rendering/WorldPainter.h"

namespace Platform {

using namespace Engine;

namespace {

/// Floors and rugs up to this height still take a blob shadow.
constexpr float BlobClearance = 0.08F;
/// The share of a true shadow's length that a blob has.
constexpr float BlobLength = 0.55F;

constexpr const char* PatchVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerIn;
uniform mat4 toClip;
out vec2 corner;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    corner = cornerIn;
})";

constexpr const char* SceneryFragmentShader = R"(
uniform sampler2D scenery;
uniform vec4 mapping;
out vec4 result;
void main() {
    result = texture(scenery, gl_FragCoord.xy * mapping.xy + mapping.zw);
})";

constexpr const char* BlobFragmentShader = R"(
uniform sampler2D backdrop;
uniform vec4 mapping;
in vec2 corner;
out vec4 result;
void main() {
    float isSeen = step(gl_FragCoord.z, texture(backdrop, gl_FragCoord.xy * mapping.xy + mapping.zw).r);
    float edge = length(max(abs(corner) - 0.25, 0.0)) / 0.75;
    result = vec4(0.01, 0.015, 0.09, 0.24) * isSeen * smoothstep(0.0, 0.45, 1.0 - edge);
})";

constexpr const char* LayerFragmentShader = R"(
uniform sampler2D layer;
out vec4 result;
void main() {
    result = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
})";

/// Moved by less than a pixel, so that the kept picture lies exactly on the screen's pixels.
View OnWholePixels(View view) {
    const Vector2 half = view.ScreenSize * 0.5F;
    view.Center = (glm::round(view.Center * view.PixelsPerMetre - half) + half) / view.PixelsPerMetre;
    return view;
}

} // namespace

std::array<Gl::Attribute, 2> WorldPainter::Vertex::Layout() {
    return {{{3, GL_FLOAT, offsetof(Vertex, Position)}, {2, GL_FLOAT, offsetof(Vertex, Corner)}}};
}

WorldPainter::Layer::Layer(Vector2Int size)
    : Color(size, GL_RGBA8, GL_NEAREST), Resolved(size, &Color, nullptr), Scratch(size) {}

WorldPainter::WorldPainter(MeshPainter& meshes)
    : _meshes(meshes),
      _scenery(meshes),
      _sceneryProgram(PatchVertexShader, SceneryFragmentShader),
      _blobProgram(PatchVertexShader, BlobFragmentShader),
      _layerProgram(PatchVertexShader, LayerFragmentShader) {}

int WorldPainter::Draw(const DrawList& list, const Gl::Target* surface) {
    const View view = OnWholePixels(*list.View);
    const Vector2Int size = view.ScreenSize;
    const Vector2 half = view.ScreenSize * 0.5F / view.PixelsPerMetre;
    const Projection projection{View::Turn(), {view.Center - half, view.Center + half}};
    int drawCalls = _scenery.Update(list, view);
    const Backdrop backdrop = _scenery.Backdrop(view);

    if (!_layer || _layer->Scratch.Size() != size) {
        _layer.emplace(size);
    }
    _meshes.Begin(projection, projection.Area);
    for (const MeshInstance& instance : list.Moving) {
        _meshes.Add(instance);
    }
    _layer->Scratch.Clear({0, 0, 0, 0});
    drawCalls += _meshes.DrawMoving(_scenery.Shadows(), backdrop);
    _layer->Scratch.CopyTo(_layer->Resolved, {{0, 0}, size}, {0, 0});

    Gl::BindSurface(surface, size);
    Gl::SetMode(Gl::Mode::Replace);
    _sceneryProgram.Use();
    _sceneryProgram.Set("toClip", Matrix(1));
    _sceneryProgram.Set("scenery", _scenery.Color(), 0);
    _sceneryProgram.Set("mapping", backdrop.Mapping);
    AddPatch(Vector3(0), {1, 0, 0}, {0, 1, 0});
    drawCalls += _patches.Flush();

    Gl::SetMode(Gl::Mode::Blended);
    _blobProgram.Use();
    _blobProgram.Set("toClip", projection.ToClip());
    _blobProgram.Set("backdrop", backdrop.Depth, 0);
    _blobProgram.Set("mapping", backdrop.Mapping);
    for (const BlobShadow& blob : list.Shadows) {
        AddBlob(blob, view.PixelsPerMetre);
    }
    drawCalls += _patches.Flush();

    _layerProgram.Use();
    _layerProgram.Set("toClip", Matrix(1));
    _layerProgram.Set("layer", _layer->Color, 0);
    AddPatch(Vector3(0), {1, 0, 0}, {0, 1, 0});
    return drawCalls + _patches.Flush();
}

void WorldPainter::AddPatch(Vector3 center, Vector3 across, Vector3 along) {
    auto vertex = _patches.AddPolygon(4).begin();
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        *vertex++ = {center + across * corner.x + along * corner.y, corner};
    }
}

void WorldPainter::AddBlob(const BlobShadow& blob, float pixelsPerMetre) {
    // Drawn out away from the sun, and brought towards the camera, which leaves it where it is on the screen.
    const Vector3 halfLength = Sun::ShadowPerMetre() * blob.Height * BlobLength * 0.5F;
    const Vector3 away = glm::normalize(Sun::ShadowPerMetre());
    const auto drawnOut = [&](Vector3 radius) {
        return radius + halfLength * glm::dot(radius, away) / glm::length(radius);
    };
    const Vector3 lift = View::Direction() * (BlobClearance + 2 / pixelsPerMetre) / View::Direction().y;
    AddPatch(blob.Center + halfLength + lift, drawnOut(blob.Across), drawnOut(blob.Along));
}

} // namespace Platform
