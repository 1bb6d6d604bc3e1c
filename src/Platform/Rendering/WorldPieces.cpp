/*
 * Gives the painters of the world their shared geometry and shader text. OnWholePixels shifts a
 * view onto the pixel grid, BlobPatch::Of turns a shadow into a parallelogram in the world, and
 * AddPatch batches such a shape as four vertices whose corners the shaders receive. Picture and
 * Blob both find their texel from the pixel's place on the screen, not from the patch.
 */
#include "Platform/Rendering/WorldPieces.h"

namespace Platform {

using namespace Engine;

namespace {

/// Floors and rugs up to this height still take a blob shadow.
constexpr float BlobClearance = 0.08F;
/// The share of a true shadow's length that a blob has.
constexpr float BlobLength = 0.55F;

} // namespace

View OnWholePixels(View view) {
    const Vector2 half = view.ScreenSize * 0.5F;
    // Rounds the screen's corner, not its centre, so that odd sizes fit too: 101 pixels wide with
    // the centre at pixel 200.3, the corner is at 149.8, goes to 150, and puts the centre at
    // 200.5.
    view.Center = (glm::round(view.Center * view.PixelsPerMetre - half) + half) / view.PixelsPerMetre;
    return view;
}

namespace WorldShaders {

const char* const Patch = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerIn;
uniform mat4 toClip;
out vec2 corner;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    corner = cornerIn;
})";

const char* const Picture = R"(
uniform sampler2D picture;
uniform vec4 mapping;
uniform vec2 rows;
out vec4 result;
void main() {
    vec2 pixel = vec2(gl_FragCoord.x, rows.x + rows.y * gl_FragCoord.y);
    result = texture(picture, pixel * mapping.xy + mapping.zw);
})";

// Full strength holds until `edge` reaches 0.55, about 0.66 out along an axis, and fades to
// nothing at 1.
const char* const Blob = R"(
uniform sampler2D backdrop;
uniform vec4 mapping;
uniform vec2 rows;
in vec2 corner;
out vec4 result;
void main() {
    vec2 pixel = vec2(gl_FragCoord.x, rows.x + rows.y * gl_FragCoord.y);
    float isSeen = step(gl_FragCoord.z, texture(backdrop, pixel * mapping.xy + mapping.zw).r);
    float edge = length(max(abs(corner) - 0.25, 0.0)) / 0.75;
    result = vec4(0.01, 0.015, 0.09, 0.24) * isSeen * smoothstep(0.0, 0.45, 1.0 - edge);
})";

} // namespace WorldShaders

std::array<Gl::Attribute, 2> PatchVertex::Layout() {
    return {{{3, GL_FLOAT, offsetof(PatchVertex, Position)}, {2, GL_FLOAT, offsetof(PatchVertex, Corner)}}};
}

void AddPatch(Gl::Batch<PatchVertex>& patches, Vector3 center, Vector3 across, Vector3 along) {
    auto vertex = patches.AddPolygon(4).begin();
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        *vertex++ = {center + across * corner.x + along * corner.y, corner};
    }
}

BlobPatch BlobPatch::Of(const BlobShadow& blob, float pixelsPerMetre) {
    // Drawn out away from the sun, and brought towards the camera, which leaves it where it is on the screen.
    const Vector3 halfLength = Sun::ShadowPerMetre() * blob.Height * BlobLength * 0.5F;
    const Vector3 away = glm::normalize(Sun::ShadowPerMetre());
    // A half side along the shadow's direction gains all of `halfLength`, one square to it
    // nothing. As the centre moves by the same amount, the end nearer the sun stays put.
    const auto drawnOut = [&](Vector3 radius) {
        return radius + halfLength * glm::dot(radius, away) / glm::length(radius);
    };
    const Vector3 lift = View::Direction() * (BlobClearance + 2 / pixelsPerMetre) / View::Direction().y;
    return {blob.Center + halfLength + lift, drawnOut(blob.Across), drawnOut(blob.Along)};
}

} // namespace Platform
