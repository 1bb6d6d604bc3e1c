/*
 * Flattens a model's tree of shapes into lists of coloured polygons, one list for each part. The
 * constructor resolves the colour slots and walks the tree with AddShape, which hands placement,
 * slots, part and glow down to nested shapes and ends in AddFace for shapes that have faces of
 * their own. Finished meshes are kept by model and colours, so equal requests share one.
 */
#include "Engine/Drawing/Mesh.h"

#include "Engine/Core/Statics.h"
#include "Engine/Drawing/Shapes.h"

#include <algorithm>

namespace Engine {

namespace {

using NamedColors = std::map<std::string, Color, std::less<>>;

/// What an entry takes over from those around it.
struct Surroundings {
    Matrix Placement{1};
    NamedColors Slots;
    std::size_t Part = 0;
    bool IsGlowing = false;
};

NamedColors Resolved(const ColorSlots& slots) {
    NamedColors colors;
    for (const auto& [slot, text] : slots) {
        colors[slot] = ResolveColor(text);
    }
    return colors;
}

void AddFace(Mesh::Part& part, std::vector<Vector3> corners, const Matrix& placement, Color color, bool isGlowing) {
    // A negative determinant means that the placement mirrors, which would turn the face inside
    // out. Reversing the corners keeps them anticlockwise from outside.
    if (glm::dot(glm::cross(Vector3(placement[0]), Vector3(placement[1])), Vector3(placement[2])) < 0) {
        std::ranges::reverse(corners);
    }
    Vector3 normal(0);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = placement * Vector4(corners[i], 1);
        if (i >= 2) {
            // Summing over the whole fan gives a normal even if the first three corners lie on one
            // line. A face that has collapsed to no area sums to almost nothing and is dropped
            // below, since it could not be normalized.
            normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        }
    }
    if (glm::dot(normal, normal) < 1e-16F) {
        return;
    }
    // FirstCorner is the size before this face's corners are appended, so the face must be pushed
    // first.
    part.Faces.push_back({.Normal = glm::normalize(normal),
                          .Color = {color.R, color.G, color.B},
                          .FirstCorner = static_cast<std::uint32_t>(part.Corners.size()),
                          .CornerCount = static_cast<std::uint16_t>(corners.size()),
                          .IsGlowing = isGlowing});
    for (const Vector3 corner : corners) {
        part.Corners.push_back(corner);
        part.Bounds.Include(corner);
    }
}

void AddShape(std::vector<Mesh::Part>& parts, const Shape& shape, const Surroundings& outer) {
    std::size_t part = outer.Part;
    if (!shape.Part.empty()) {
        part = parts.size();
        // The new part goes behind its parent in the list, which lets MeshView place all parts in
        // one forward pass.
        parts.push_back({.Name = shape.Part, .Parent = outer.Part, .Pivot = outer.Placement * Vector4(shape.At, 1)});
    }
    std::vector<std::vector<Vector3>> faces;
    ForEachFace(shape, [&](std::span<const Vector3> corners) { faces.emplace_back(corners.begin(), corners.end()); });

    ForEachCopy(shape, [&](const Matrix& copy, std::size_t cycle) {
        const auto pick = [&](const std::vector<std::string>& colors) {
            // With three colours, the copy of cycle 4 takes the one at index 1.
            return ResolveColor(colors.empty() ? "Main" : colors[cycle % colors.size()], outer.Slots);
        };
        Surroundings inner{outer.Placement * copy, {}, part, outer.IsGlowing || shape.IsGlowing};
        if (!faces.empty()) {
            const Color color = pick(shape.Color);
            for (const auto& corners : faces) {
                // The part is looked up by index because nested shapes may grow the list and move
                // its elements.
                AddFace(parts[part], corners, inner.Placement, color, inner.IsGlowing);
            }
            return;
        }
        inner.Slots = shape.Included != nullptr ? Resolved(shape.Included->Colors) : outer.Slots;
        for (const auto& [slot, colors] : shape.Colors) {
            // The colours are looked up in the outer slots, so an entry here cannot refer to
            // another one beside it.
            inner.Slots[slot] = pick(colors);
        }
        for (const Shape& child : shape.Included != nullptr ? shape.Included->Shapes : shape.Group) {
            AddShape(parts, child, inner);
        }
    });
}

} // namespace

Mesh::Mesh(const Model& model, const ColorSlots& colors) : _parts(1) {
    Surroundings whole{.Slots = Resolved(colors)};
    // Merging keeps the entries already there, so the caller's colours win over the model's
    // defaults.
    whole.Slots.merge(Resolved(model.Colors));
    for (const Shape& shape : model.Shapes) {
        AddShape(_parts, shape, whole);
    }
    for (Part& part : _parts) {
        part.Faces.shrink_to_fit();
        part.Corners.shrink_to_fit();
        _bounds = {glm::min(_bounds.Min, part.Bounds.Min), glm::max(_bounds.Max, part.Bounds.Max)};
    }
}

const Mesh& Mesh::Of(std::string_view modelPath, const ColorSlots& colors) {
    const Model& model = Model::Load(modelPath);
    auto& meshes = Static<std::map<std::pair<const Model*, ColorSlots>, Mesh>>();
    return meshes.try_emplace({&model, colors}, model, colors).first->second;
}

std::size_t Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const Part& part : _parts) {
        // A face of n corners makes n - 2 triangles, so six faces of four corners give 24 - 12 =
        // 12.
        count += part.Corners.size() - 2 * part.Faces.size();
    }
    return count;
}

} // namespace Engine
