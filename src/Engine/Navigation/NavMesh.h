#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Pinned.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// A rectangle on the ground.
struct Footprint {
    Vector3 Center{0};
    /// Along its own X and Z.
    Vector2 Size{0};
    Quaternion Rotation = NoRotation;
};

/// Where walkers can go on level ground. Heights are ignored, and paths lie at height 0.
class NavMesh : Pinned {
public:
    /// How far the mesh keeps from obstacles and from the edge of the floor.
    static constexpr float WalkerRadius = 0.25F;

    /// Bakes the floors, which may overlap, less the obstacles. Throws if that leaves nowhere to walk.
    NavMesh(const std::vector<Footprint>& floors, const std::vector<Footprint>& obstacles);
    ~NavMesh();

    Box2 Bounds() const { return _bounds; }

    /// The metres from the point to the nearest edge of the mesh, roughly; negative off the mesh. One array read.
    float Clearance(Vector3 point) const {
        const Vector2Int cell((Vector2(point.x, point.z) - _bounds.Min) / CellSize);
        if (cell.x < 0 || cell.y < 0 || cell.x >= _cells.x || cell.y >= _cells.y) {
            return -CellSize;
        }
        return static_cast<float>(_clearance[cell.y * _cells.x + cell.x] - 1) * (CellSize / 2);
    }

    /// Allows for the few centimetres by which baking moves an edge.
    bool Contains(Vector3 point) const;

    /// Fills `corners` with the way to go after `from`; the last is always `to`. An end that is off the mesh is
    /// joined to it by a straight line. Where there is room, turns are taken `berth` metres wider than need be.
    /// False if the mesh does not connect the two: the last stretch then goes through whatever is in between.
    bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners, float berth = 0) const;

private:
    static constexpr float CellSize = 0.125F;
    struct Polygons;

    void Widen(Vector3 before, Vector3& corner, Vector3 after, float berth) const;
    bool IsClear(Vector3 from, Vector3 to) const;

    Box2 _bounds;
    Vector2Int _cells{0};
    /// For each cell, 1 + its distance to the edge in half cells; 0 off the mesh.
    std::vector<std::uint8_t> _clearance;
    std::unique_ptr<Polygons> _polygons;
};

} // namespace Engine
