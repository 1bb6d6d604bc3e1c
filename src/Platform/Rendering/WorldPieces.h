#pragma once

#include "Platform/Rendering/MeshPainter.h"

namespace Platform {

/// What every painter of the world draws in the same way, so that pictures drawn by different ones can match.

/// Moved by less than a pixel, so that a picture of the scenery lies exactly on the screen's pixels.
Engine::View OnWholePixels(Engine::View view);

namespace WorldShaders {

/// Of a patch given in clip space, or through `toClip`, with a corner running from -1 to 1 across it.
extern const char* const Patch;
/// Fills a patch from a picture, through `mapping` from a pixel of the screen to the picture: a scale, then an offset.
/// `rows` takes the row of a pixel where it is drawn to its row of the screen: an offset, then a factor; (0, 1) unless
/// the target is drawn upside down.
extern const char* const Picture;
/// A blob shadow, which only falls where the scenery's depth in `backdrop`, through `mapping` and `rows`, does not hide
/// it.
extern const char* const Blob;

} // namespace WorldShaders

/// A corner of a patch, as `WorldShaders::Patch` takes it.
struct PatchVertex {
    static std::array<Gl::Attribute, 2> Layout();

    Engine::Vector3 Position;
    /// From -1 to 1 across the patch.
    Engine::Vector2 Corner;
};

/// Adds a parallelogram with its centre and two half sides, in the world or in clip space.
void AddPatch(Gl::Batch<PatchVertex>& patches, Engine::Vector3 center, Engine::Vector3 across, Engine::Vector3 along);

/// The patch that a blob shadow is drawn on, in the world.
struct BlobPatch {
    static BlobPatch Of(const Engine::BlobShadow& blob, float pixelsPerMetre);

    Engine::Vector3 Center;
    Engine::Vector3 Across;
    Engine::Vector3 Along;
};

} // namespace Platform
