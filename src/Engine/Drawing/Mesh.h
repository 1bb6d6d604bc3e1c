#pragma once

#include "Engine/Drawing/Model.h"
#include "Engine/Drawing/View.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A model worked out into flat-coloured faces.
class Mesh {
public:
    /// A convex polygon, anticlockwise as seen from outside.
    struct Face {
        Vector3 Normal;
        Vector3 Color;
        std::uint32_t FirstCorner;
        std::uint16_t CornerCount;
        bool IsGlowing;
    };

    /// Faces that move as one, in the space of the whole model.
    struct Part {
        std::string Name;
        /// Comes earlier in the list of parts.
        std::size_t Parent = 0;
        Vector3 Pivot{0};
        std::vector<Face> Faces;
        std::vector<Vector3> Corners;
        Box3 Bounds;
    };

    /// Colours for slots that the model lacks are ignored.
    explicit Mesh(const Model& model, const ColorSlots& colors = {});

    /// Built at first use, and shared for the rest of the run.
    static const Mesh& Of(std::string_view modelPath, const ColorSlots& colors = {});

    /// The first has no name, and holds whatever is in no other part.
    const std::vector<Part>& Parts() const { return _parts; }
    const Box3& Bounds() const { return _bounds; }
    std::size_t TriangleCount() const;

private:
    std::vector<Part> _parts;
    Box3 _bounds;
};

} // namespace Engine
