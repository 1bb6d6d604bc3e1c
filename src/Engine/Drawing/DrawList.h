#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Drawing/Mesh.h"
#include "Engine/Drawing/Quad.h"
#include "Engine/Drawing/View.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// A part of a mesh, somewhere in the world.
struct MeshInstance {
    const Mesh::Part* Part = nullptr;
    Matrix Placement{1};
    /// Mixed into the faces' colours by its alpha.
    Color Highlight = Color{}.WithAlpha(0);
};

/// An instance that stands still, so that the renderer can keep its picture and its shadow.
struct SceneryInstance {
    MeshInstance Instance;
    /// The same from frame to frame for as long as nothing about the instance changes, and never used again.
    std::uint64_t Id = 0;
};

/// A soft patch on the ground, which is all the shadow that a moving thing has.
struct BlobShadow {
    Vector3 Center{0};
    /// From the centre to the edge.
    Vector3 Across{0};
    Vector3 Along{0};
    /// Of the thing that casts it.
    float Height = 0;
};

/// All that a frame shows. It is collected only when somebody draws, so a run that does not draw pays nothing for
/// it. Whatever shows something listens to one of the two events, and adds to the list from there.
class DrawList : Pinned {
public:
    static DrawList& Current();

    /// For the host, between frames. What the list points to lasts until the next frame begins.
    void Collect();

    /// A picture that faces the camera, over all meshes and under the interface. The quad's area is in metres around
    /// the position, and a higher order is further to the front. Does nothing if the camera does not see it.
    void AddSprite(Vector3 position, Quad quad, int order = 0);
    /// The first of that many ids for scenery.
    std::uint64_t ReserveIds(std::size_t count);

    /// Raised only if there is a camera.
    Event<DrawList&> CollectingWorld;
    /// Raised last: append to Quads.
    Event<DrawList&> CollectingOverlay;

    std::optional<Engine::View> View;
    Color Background;
    /// All of it, seen or not: what is off the screen may cast a shadow on to it.
    std::vector<SceneryInstance> Scenery;
    std::vector<MeshInstance> Moving;
    std::vector<BlobShadow> Shadows;
    /// Back to front.
    std::vector<Quad> Quads;

private:
    std::vector<std::pair<int, Quad>> _sprites;
    std::uint64_t _nextId = 1;
};

} // namespace Engine
