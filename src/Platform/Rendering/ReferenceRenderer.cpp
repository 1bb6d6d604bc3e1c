/*
 * Paints one frame in a fixed order, each pass feeding the next. A shadow map is cast first, the
 * scenery is drawn with it, and the scenery's depth then hides what moves and is read again for
 * the blob shadows. Scenery, blobs and the layer of moving things are laid on the surface in that
 * order, and the quads come last. Without a view, a plain background takes the place of the world.
 */
#include "Platform/Rendering/ReferenceRenderer.h"

#include "Platform/Rendering/SceneryCache.h"

namespace Platform {

using namespace Engine;
using Gl::PixelBox;

namespace {

/// As the Renderer's layer of what moves, twice as fine as the screen each way.
constexpr int LayerFineness = 2;

Box2 InMetres(PixelBox area, float pixelsPerMetre) {
    return {Vector2(area.Min) / pixelsPerMetre, Vector2(area.Max) / pixelsPerMetre};
}

// Casting leaves out things whose top is at 0.12 or lower. The last draw takes what was gathered
// since the mesh painter last drew by itself.
template <class Draw>
void AddAll(MeshPainter& meshes, std::span<const SceneryInstance> scenery, const Draw& draw, bool isCasting) {
    for (const SceneryInstance& each : scenery) {
        if (!isCasting || SceneryLight::CastsShadow(each.Instance.Part->Bounds.Through(each.Instance.Placement))) {
            meshes.Add(each.Instance);
        }
        meshes.DrawIfMany(draw);
    }
    draw();
}

} // namespace

// The target points at both textures, so they have to be declared before it.
ReferenceRenderer::Picture::Picture(Vector2Int size)
    : Color(size, GL_RGBA8, GL_LINEAR), Depth(size, GL_DEPTH_COMPONENT24, GL_NEAREST), Target(size, &Color, &Depth) {}

ReferenceRenderer::ReferenceRenderer()
    : _pictureProgram(WorldShaders::Patch, WorldShaders::Picture),
      _blobProgram(WorldShaders::Patch, WorldShaders::Blob) {}

void ReferenceRenderer::Draw(const DrawList& list, const Gl::Target& surface) {
    if (list.View) {
        DrawWorld(list, surface);
    } else {
        surface.Clear({list.Background.R, list.Background.G, list.Background.B, 1});
    }
    _overlay.DrawWhole(list.Quads, &surface, surface.Size());
}

void ReferenceRenderer::DrawWorld(const DrawList& list, const Gl::Target& surface) {
    // Every buffer is made for the frame, and dropped after it.
    const View view = OnWholePixels(*list.View);
    // With the centre at 10 metres, 50 pixels a metre and a screen 800 wide, the corner is pixel
    // 100, and 2 to 18 metres are shown.
    const Vector2Int size = view.ScreenSize;
    const float scale = view.PixelsPerMetre;
    const Vector2 half = view.ScreenSize * 0.5F / scale;
    const Projection projection{View::Turn(), {view.Center - half, view.Center + half}};
    const Vector2Int corner(glm::round(view.Center * scale - view.ScreenSize * 0.5F));
    const Box2 shown = InMetres({corner, corner + size}, scale);

    // The sunlight, over all that the screen may show, on the same texels of the sun's plane as the kept pictures'.
    const float texel = SceneryLight::ShadowTexel(SceneryLight::PictureSize(size), scale);
    const Box2 needed = SceneryLight::Needed(shown, texel);
    // Counted in whole texels from the plane's origin, so that shadow edges fall on the same grid
    // wherever the view stands.
    const PixelBox texels = PixelBox::Around({needed.Min / texel, needed.Max / texel});
    ShadowMap shadows(texels.Size());
    shadows.Seen.Area = InMetres(texels, 1 / texel);
    shadows.Target.Clear({});
    _meshes.Begin(shadows.Seen, shadows.Seen.Area);
    AddAll(
        _meshes, list.Scenery, [&] { _meshes.DrawDepth(); }, true);

    // The scenery, in one piece.
    const Gl::Target samples(size);
    samples.Clear(list.Background);
    _meshes.Begin({View::Turn(), shown}, shown);
    AddAll(
        _meshes, list.Scenery, [&] { _meshes.DrawScenery(shadows); }, false);
    const Picture scenery(size);
    // Depth is copied along with colour, since the moving things and the blobs both look it up.
    samples.CopyTo(&scenery.Target, {{0, 0}, size}, {0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // All that moves, behind the scenery's depth.
    const Picture layer(size * LayerFineness);
    layer.Target.Clear({0, 0, 0, 0});
    _meshes.Begin(projection, projection.Area);
    for (const MeshInstance& instance : list.Moving) {
        _meshes.Add(instance);
    }
    // Scales a screen pixel to the 0 to 1 of a texture. The layer has twice the pixels each way,
    // so its pixel 1000 looks where screen pixel 500 does.
    const Vector4 toScenery(1.0F / view.ScreenSize, 0, 0);
    _meshes.DrawMoving({scenery.Depth, toScenery / Vector4(LayerFineness, LayerFineness, 1, 1)});

    scenery.Target.CopyTo(&surface, {{0, 0}, size}, {0, 0});
    Gl::BindSurface(&surface, size);
    Gl::SetMode(Gl::Mode::Blended);
    _blobProgram.Use();
    _blobProgram.Set("toClip", projection.ToClip());
    _blobProgram.Set("backdrop", scenery.Depth, 0);
    _blobProgram.Set("mapping", toScenery);
    _blobProgram.Set("rows", Vector2(0, 1));
    for (const BlobShadow& blob : list.Shadows) {
        const BlobPatch patch = BlobPatch::Of(blob, scale);
        AddPatch(_patches, patch.Center, patch.Across, patch.Along);
    }
    // Flushed while the blob program is still in use, and before the layer, so that moving things
    // cover the blobs.
    _patches.Flush();

    AddPatch(_patches, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    _pictureProgram.Use();
    _pictureProgram.Set("toClip", Matrix(1));
    _pictureProgram.Set("picture", layer.Color, 0);
    _pictureProgram.Set("mapping", toScenery);
    _pictureProgram.Set("rows", Vector2(0, 1));
    _patches.Flush();
}

} // namespace Platform
