/*
 * Bakes rectangles of floor and obstacle through Recast into two views of the same ground: a grid
 * of clearance bytes and a Detour mesh of polygons. The constructor rasterizes once, copies the
 * distances into the grid, then builds the polygons from the same cells. Path finding takes its
 * corners from the polygons and uses the grid to see whether a turn can be widened. A baking step
 * that fails throws, so a constructed mesh has at least one polygon.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Core/Error.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <limits>

namespace Engine {

namespace {

/// The ground is one layer, so heights only have to be consistent.
constexpr float LayerHeight = 1;
constexpr int WalkerLayers = 3;
constexpr int CornersPerPolygon = 6;
// Bounds both the polygons and the corners of a path. A route across more polygons is cut short of
// the goal's polygon, so FindPath returns false.
constexpr int LongestPath = 512;
constexpr float EdgeTolerance = 0.15F;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

using Outline = std::array<Vector3, 4>;

// A negative margin shrinks the rectangle; a size of 2 by 4 with margin 1 has half extents of 2
// and 3. The corners go round in order, as the split into two triangles and the convex area need.
Outline OutlineOf(const Footprint& footprint, float margin) {
    const Vector2 half = footprint.Size / 2.0F + margin;
    const Vector3 center{footprint.Center.x, 0, footprint.Center.z};
    const Vector3 x = footprint.Rotation * Vector3{half.x, 0, 0};
    const Vector3 z = footprint.Rotation * Vector3{0, 0, half.y};
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

// Rounds outwards to whole metres so that each side is a whole number of cells. An unturned floor
// 3 wide about 0 reaches 2.5 with its margin, hence 3: 6 metres, or 48 cells.
Box2 BoundsOf(const std::vector<Footprint>& floors) {
    constexpr float far = std::numeric_limits<float>::max();
    Box2 bounds{Vector2(far), Vector2(-far)};
    for (const Footprint& floor : floors) {
        for (const Vector3& corner : OutlineOf(floor, 1)) {
            bounds.Min = glm::min(bounds.Min, glm::floor(Vector2(corner.x, corner.z)));
            bounds.Max = glm::max(bounds.Max, glm::ceil(Vector2(corner.x, corner.z)));
        }
    }
    return bounds;
}

void Require(bool hasSucceeded) {
    if (!hasSucceeded) {
        throw Error("The floor plan leaves nowhere to walk");
    }
}

/// The cells that a walker's centre can be on, each with its distance to the edge.
Owned<rcCompactHeightfield> Rasterize(rcContext& context, const std::vector<Footprint>& floors,
                                      const std::vector<Footprint>& obstacles, Box2 bounds, float cellSize) {
    const Vector3 min{bounds.Min.x, -LayerHeight, bounds.Min.y};
    const Vector3 max{bounds.Max.x, LayerHeight, bounds.Max.y};
    const Vector2Int cells(bounds.Size() / cellSize);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, cells.x, cells.y, &min.x, &max.x, cellSize, LayerHeight));
    for (const Footprint& floor : floors) {
        // Recast fills every cell that a triangle touches, so a floor that ends on a cell line is
        // shrunk a little to stay out of the next cell.
        const auto [a, b, c, d] = OutlineOf(floor, -cellSize / 8);
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, *solid));
        Require(rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, RC_WALKABLE_AREA, *solid));
    }

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, WalkerLayers, 1, *solid, *open));
    for (const Footprint& obstacle : obstacles) {
        // A cell is blocked when its centre is covered; the margin keeps a thin wall from slipping between two.
        const Outline outline = OutlineOf(obstacle, cellSize / 2);
        rcMarkConvexPolyArea(&context, &outline[0].x, 4, min.y, max.y + LayerHeight, RC_NULL_AREA, *open);
    }
    // Obstacles are marked before this so that it draws back from them too, by 0.25 / 0.125 = 2
    // cells. The distances come after it, and so count from where a walker's centre must stop.
    Require(rcErodeWalkableArea(&context, static_cast<int>(NavMesh::WalkerRadius / cellSize), *open));
    Require(rcBuildDistanceField(&context, *open));
    return open;
}

// Needs the distance field that Rasterize leaves in `open`. With cells of 0.125 metres, an island
// under 64 cells is one under 1 square metre, and the outline error of 0.9 cells is 0.11 metres,
// within EdgeTolerance.
Owned<rcPolyMesh> Polygonize(rcContext& context, rcCompactHeightfield& open) {
    constexpr int smallestIslandCells = 64;
    constexpr int smallestRegionCells = 400;
    constexpr float outlineErrorCells = 0.9F;
    constexpr int longestEdgeCells = 32;

    Require(rcBuildRegions(&context, open, 0, smallestIslandCells, smallestRegionCells));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, open, outlineErrorCells, longestEdgeCells, *contours));
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, CornersPerPolygon, *mesh) && mesh->npolys > 0);
    // A query passes only through polygons that have some flag set.
    std::fill_n(mesh->flags, mesh->npolys, 1);
    return mesh;
}

Vector3 OnGround(Vector3 point) {
    return {point.x, 0, point.z};
}

} // namespace

// Query keeps a pointer to Mesh, so this must stay where it was built. Mesh is declared first and
// thus outlives Query.
struct NavMesh::Polygons {
    struct Spot {
        /// 0 if the mesh is nowhere near.
        dtPolyRef Polygon = 0;
        Vector3 Point{0};
    };

    explicit Polygons(const rcPolyMesh& baked) {
        dtNavMeshCreateParams params{
            .verts = baked.verts,
            .vertCount = baked.nverts,
            .polys = baked.polys,
            .polyFlags = baked.flags,
            .polyAreas = baked.areas,
            .polyCount = baked.npolys,
            .nvp = baked.nvp,
            .bmin = {baked.bmin[0], baked.bmin[1], baked.bmin[2]},
            .bmax = {baked.bmax[0], baked.bmax[1], baked.bmax[2]},
            .walkableHeight = WalkerLayers * LayerHeight,
            .walkableRadius = WalkerRadius,
            .walkableClimb = WalkerLayers * LayerHeight,
            .cs = baked.cs,
            .ch = baked.ch,
            .buildBvTree = true,
        };
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // The flag hands `data` over to Mesh, which frees it.
        Require(dtStatusSucceed(Mesh.init(data, size, DT_TILE_FREE_DATA)));
        // Two search nodes a polygon, within limits: 10 polygons get 64 nodes, 100 get 200.
        Require(dtStatusSucceed(Query.init(&Mesh, std::clamp(baked.npolys * 2, 64, 0xFFFF))));
    }

    // Searches a box, not a circle, so the result can lie further off than `within`. If there is
    // none, Polygon stays 0 and Point is the point asked for.
    Spot Nearest(Vector3 point, float within) const {
        const Vector3 reach{within, 4 * LayerHeight, within};
        Spot spot{.Point = point};
        Query.findNearestPoly(&point.x, &reach.x, &Filter, &spot.Polygon, &spot.Point.x);
        return spot;
    }

    Spot Nearest(Vector3 point) const {
        const Spot close = Nearest(point, EdgeTolerance);
        return close.Polygon != 0 ? close : Nearest(point, 3);
    }

    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
};

NavMesh::NavMesh(const std::vector<Footprint>& floors, const std::vector<Footprint>& obstacles) {
    Require(!floors.empty());
    _bounds = BoundsOf(floors);
    rcContext context(false);
    const auto open = Rasterize(context, floors, obstacles, _bounds, CellSize);

    _cells = {open->width, open->height};
    _clearance.resize(static_cast<std::size_t>(_cells.x) * _cells.y);
    // With one layer, a cell's first span is enough. A distance of 6 is stored as 7, which
    // Clearance reads as 0.375 metres; the cap of 255 reads as 15.875, however far the edge is.
    for (std::size_t i = 0; i < _clearance.size(); ++i) {
        const rcCompactCell& cell = open->cells[i];
        if (cell.count > 0 && open->areas[cell.index] != RC_NULL_AREA) {
            _clearance[i] = static_cast<std::uint8_t>(std::min(open->dist[cell.index] + 1, 0xFF));
        }
    }
    _polygons = std::make_unique<Polygons>(*Polygonize(context, *open));
}

NavMesh::~NavMesh() = default;

bool NavMesh::Contains(Vector3 point) const {
    const auto nearest = _polygons->Nearest(OnGround(point), EdgeTolerance);
    // The box reaches further at its corners: a point 0.12 off on both axes is found, but is 0.17
    // away and refused.
    return nearest.Polygon != 0 && glm::distance(OnGround(nearest.Point), OnGround(point)) <= EdgeTolerance;
}

bool NavMesh::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners, float berth) const {
    from = OnGround(from);
    to = OnGround(to);
    const auto start = _polygons->Nearest(from);
    const auto end = _polygons->Nearest(to);
    std::array<dtPolyRef, LongestPath> crossed;
    std::array<Vector3, LongestPath> found;
    int crossedCount = 0;
    int foundCount = 0;
    if (start.Polygon != 0 && end.Polygon != 0) {
        const dtNavMeshQuery& query = _polygons->Query;
        // If the goal cannot be reached, Detour leads to the polygon nearest to it. If either end
        // has no polygon, both counts stay 0 and the path is just `to`.
        query.findPath(start.Polygon, end.Polygon, &start.Point.x, &end.Point.x, &_polygons->Filter, crossed.data(),
                       &crossedCount, LongestPath);
        query.findStraightPath(&start.Point.x, &end.Point.x, crossed.data(), crossedCount, &found[0].x, nullptr,
                               nullptr, &foundCount, LongestPath);
    }

    corners.clear();
    for (int i = 0; i < foundCount; ++i) {
        const Vector3 corner = OnGround(found[i]);
        // The straight path includes its own ends. They are dropped where they match `from` and
        // `to`, but kept where an end is off the mesh, as the point at which to join or leave it.
        if (glm::distance(corner, from) > EdgeTolerance && glm::distance(corner, to) > EdgeTolerance) {
            corners.push_back(corner);
        }
    }
    corners.push_back(to);
    for (std::size_t i = 0; berth > 0 && i + 1 < corners.size(); ++i) {
        Widen(i == 0 ? from : corners[i - 1], corners[i], corners[i + 1], berth);
    }
    return crossedCount > 0 && crossed[crossedCount - 1] == end.Polygon;
}

void NavMesh::Widen(Vector3 before, Vector3& corner, Vector3 after, float berth) const {
    const Vector3 in = corner - before;
    const Vector3 out = after - corner;
    // Both legs are scaled to one length, so this points out of the turn along its bisector: (2,
    // 0) and then (0, 3) gives (6, -6). It is zero on a straight line or an empty leg, and could
    // not be normalized.
    const Vector3 outwards = in * glm::length(out) - out * glm::length(in);
    if (glm::length(outwards) < 1e-4F) {
        return;
    }
    for (const float share : {1.0F, 0.5F, 0.25F}) {
        const Vector3 wider = corner + glm::normalize(outwards) * (berth * share);
        if (Clearance(wider) > 0 && IsClear(wider, before) && IsClear(wider, after)) {
            corner = wider;
            return;
        }
    }
}

// Jumps ahead by the clearance, as no edge should be nearer than that. The minimum of one cell
// keeps it moving where clearance is 0. A length of up to 2 cells is not read at all, which also
// keeps zero out of the division.
bool NavMesh::IsClear(Vector3 from, Vector3 to) const {
    const float length = glm::distance(from, to);
    // The far end may be a corner of the mesh itself, which can lie a cell outside.
    for (float gone = 0; gone < length - 2 * CellSize;) {
        const float clearance = Clearance(from + (to - from) * (gone / length));
        if (clearance < 0) {
            return false;
        }
        gone += std::max(clearance, CellSize);
    }
    return true;
}

} // namespace Engine
