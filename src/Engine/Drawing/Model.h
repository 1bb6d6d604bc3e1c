#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// content/Models/README.md says what every field means. A model that is made in code is filled in the same way.

namespace Engine {

struct Footprint;
struct Model;

/// Colours for a model's slots, each written as in a model file: {{"Main", "Teal+20"}}.
using ColorSlots = std::map<std::string, std::string, std::less<>>;

enum class ShapeKind { Box, Wedge, Cylinder, Cone, Sphere, Dome, Lathe, Prism, Quad, Disc, Model, Group };

enum class ShapeAxis { X, Y, Z };

/// One entry of a model: a primitive, another model or a group, with its place and its copies.
struct Shape {
    ShapeKind Kind = ShapeKind::Box;
    /// Width, height and depth as the shape stands before its axis is applied. Quads and discs have no height, and
    /// of a prism's size only the depth counts.
    Vector3 Size{1};
    Vector3 At{0};
    /// Degrees.
    Vector3 Turn{0};
    Vector3 Scale{1};
    /// Cycles over the copies. The slot "Main" if empty.
    std::vector<std::string> Color;

    Vector3 Step{0};
    glm::ivec3 Repeat{1};
    int Around = 1;
    bool IsMirroredInX = false;
    bool IsMirroredInZ = false;
    float Vary = 0;

    bool IsCentered = false;
    bool IsGlowing = false;
    std::optional<bool> IsObstacle;
    std::optional<ShapeAxis> Axis;
    /// 0 is the usual number for the kind.
    int Sides = 0;
    float Bevel = 0;
    /// The width and depth of a box or a cone at its top.
    std::optional<Vector2> Top;
    /// Of a lathe or a prism.
    std::vector<Vector2> Outline;

    std::string Part;
    const Engine::Model* Included = nullptr;
    std::vector<Shape> Group;
    std::map<std::string, std::vector<std::string>, std::less<>> Colors;

    /// Of all its copies, as a mesh would have them at most; counted as the shape is read.
    std::size_t Triangles = 0;
};

struct Model {
    /// What a room at its fullest may have, about 12,000 triangles, with a quarter to spare: more than that in one
    /// model is a mistake, which the reader refuses before any mesh is built.
    static constexpr std::size_t MostTriangles = 15'000;
    /// What a figure that walks or works may have, about 300 triangles, with a quarter to spare: what moves is drawn
    /// anew in every frame.
    static constexpr std::size_t MostTrianglesOfAFigure = 375;

    /// Reads the model, and those it includes, once for the run. The path may leave out the leading "Models/".
    static const Model& Load(std::string_view path);
    /// Loads the model of a figure, which is an Error if it has more than its share of triangles.
    static const Model& LoadFigure(std::string_view path);
    /// The resource paths of all models in a folder and the folders below it.
    static std::vector<std::string> List(std::string_view folder = "Models");

    /// The ground that the model blocks when it is placed so. Builds no mesh.
    std::vector<Engine::Footprint> Obstacles(const Matrix& placement = Matrix(1)) const;

    std::vector<Shape> Shapes;
    ColorSlots Colors;
    std::optional<Box2> Footprint;
    /// Those of its shapes.
    std::size_t Triangles = 0;
};

/// The colour for a text such as "Coral", "Main-20" or "#FFB627". An Error if it names none.
Color ResolveColor(std::string_view text, const std::map<std::string, Color, std::less<>>& slots = {});

} // namespace Engine
