/*
 * Reads models from JSON into trees of shapes, refuses bad input at the entry that caused it, and
 * keeps each model for the rest of the run. Model::Load calls ReadModel, which reads the slots
 * before the shapes because every colour is checked against them. A shape that includes a model
 * calls Load again, so nested models are complete, with their triangles counted, before the outer
 * one goes on. The same trees are later walked for the ground they block, and ResolveColor turns
 * colour texts into colours for both reading and meshes.
 */
#include "Engine/Drawing/Model.h"

#include "Engine/Core/Statics.h"
#include "Engine/Drawing/Shapes.h"
#include "Engine/Drawing/View.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Storage/Resources.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>

namespace Engine {

namespace {

using NamedColors = std::map<std::string, Color, std::less<>>;
using Keys = std::vector<std::string_view>;

constexpr std::string_view Folder = "Models/";
constexpr std::string_view PalettePath = "Models/Palette";
constexpr int MostCopies = 200;

// Shapes point to the models they include, and callers keep references. Both stay valid as more
// models are read, because a std::map does not move its elements. BeingRead holds the models whose
// reading has begun but not ended.
struct Library {
    std::map<std::string, Model> Models;
    std::set<std::string> BeingRead;
};

// OwnKeys are allowed in addition to those that all shapes share. The first kind in the table
// whose key is present decides what a shape is, so the key of a second kind is not among those
// expected.
struct KindOfShape {
    std::string_view Key;
    ShapeKind Kind;
    Keys OwnKeys;
};

const std::vector<KindOfShape>& KindsOfShape() {
    static const std::vector<KindOfShape> kinds{{"Box", ShapeKind::Box, {"Bevel", "Top"}},
                                                {"Wedge", ShapeKind::Wedge, {}},
                                                {"Cylinder", ShapeKind::Cylinder, {"Sides", "Axis"}},
                                                {"Cone", ShapeKind::Cone, {"Top", "Sides", "Axis"}},
                                                {"Sphere", ShapeKind::Sphere, {"Sides"}},
                                                {"Dome", ShapeKind::Dome, {"Sides", "Axis"}},
                                                {"Lathe", ShapeKind::Lathe, {"Sides", "Axis"}},
                                                {"Prism", ShapeKind::Prism, {"Depth", "Axis"}},
                                                {"Quad", ShapeKind::Quad, {"Axis"}},
                                                {"Disc", ShapeKind::Disc, {"Sides", "Axis"}},
                                                {"Model", ShapeKind::Model, {"Colors"}},
                                                {"Group", ShapeKind::Group, {"Colors"}}};
    return kinds;
}

/// Runs `read`, and puts the key before the message of its Error.
template <class Read>
decltype(auto) Blaming(const JsonValue& json, const Read& read) {
    try {
        return read();
    } catch (const Error& error) {
        json.Fail(error.what());
    }
}

/// One number stands for the same length every way.
template <class Lengths>
Lengths ReadLengths(const JsonValue& json) {
    // A single 2 becomes 2 in every direction. One length of 0 or less is enough to refuse them
    // all.
    const Lengths lengths = json.IsNumber() ? Lengths(FromJson<float>(json)) : FromJson<Lengths>(json);
    if (glm::any(glm::lessThanEqual(lengths, Lengths(0)))) {
        json.Fail("expected numbers above 0");
    }
    return lengths;
}

/// A number of the shape that is at least `least`, or above it unless it may be that.
float ReadAmount(const JsonValue& json, float least, bool mayBeLeast) {
    const auto amount = FromJson<float>(json);
    if (amount < least || (!mayBeLeast && amount == least)) {
        json.Fail(fmt::format("expected a number {} {}", mayBeLeast ? "of at least" : "above", least));
    }
    return amount;
}

/// Without overflowing: a count so large is refused anyway.
std::size_t Times(std::size_t count, std::size_t factor) {
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max();
    // The test divides because the product itself could wrap round to a small number and slip
    // under the limit. A factor of 0 is kept from the division.
    return factor != 0 && count > most / factor ? most : count * factor;
}

std::size_t Plus(std::size_t count, std::size_t more) {
    return count > std::numeric_limits<std::size_t>::max() - more ? std::numeric_limits<std::size_t>::max()
                                                                  : count + more;
}

/// Those of one copy of the shape, as the mesh makes them: a face of n corners is n - 2 triangles.
std::size_t TrianglesOfOneCopy(const Shape& shape) {
    // The included model was counted when it was loaded, and the members of a group already count
    // their own copies, so neither is walked again.
    if (shape.Included != nullptr) {
        return shape.Included->Triangles;
    }
    std::size_t triangles = 0;
    if (shape.Kind == ShapeKind::Group) {
        for (const Shape& member : shape.Group) {
            triangles = Plus(triangles, member.Triangles);
        }
        return triangles;
    }
    ForEachFace(shape, [&](std::span<const Vector3> corners) { triangles += corners.size() - 2; });
    return triangles;
}

std::size_t CopiesOf(const Shape& shape) {
    // A Repeat of 3, 1 and 2 with an Around of 4, mirrored both ways, makes 6 * 4 * 4 = 96 copies.
    std::size_t copies = Times(Times(Times(shape.Repeat.x, shape.Repeat.y), shape.Repeat.z), shape.Around);
    return Times(copies, (shape.IsMirroredInX ? 2 : 1) * (shape.IsMirroredInZ ? 2 : 1));
}

// Limits each count by itself. Several counts and nested groups still multiply to huge numbers,
// which is why Times and Plus stop at the largest value.
int ReadCount(const JsonValue& json, int least) {
    const int count = FromJson<int>(json);
    if (count < least || count > MostCopies) {
        json.Fail(fmt::format("expected a number from {} to {}", least, MostCopies));
    }
    return count;
}

/// One colour or a list of them, each of which must name a colour.
std::vector<std::string> ReadColors(const JsonValue& json, const NamedColors& slots) {
    auto colors = json.IsText() ? std::vector{json.Text()} : FromJson<std::vector<std::string>>(json);
    if (colors.empty()) {
        json.Fail("expected a colour");
    }
    for (const std::string& color : colors) {
        // Only checks that the text resolves, and drops the result. The shape keeps the text,
        // because a mesh may be built with other colours in the slots.
        Blaming(json, [&] { return ResolveColor(color, slots); });
    }
    return colors;
}

// Reads the value under the key of the shape's kind, which is a size, an outline, a path or a list
// of members, depending on the kind.
void ReadForm(const JsonValue& json, Shape& shape) {
    switch (shape.Kind) {
    case ShapeKind::Box:
    case ShapeKind::Wedge:
    case ShapeKind::Sphere:
    case ShapeKind::Disc:
        shape.Size = ReadLengths<Vector3>(json);
        break;
    case ShapeKind::Cylinder:
    case ShapeKind::Cone:
    case ShapeKind::Dome: {
        const auto size = ReadLengths<Vector2>(json);
        // Round shapes give a width and a height, and the width serves as the depth too: 2 and 5
        // become 2, 5, 2.
        shape.Size = {size.x, size.y, size.x};
        break;
    }
    case ShapeKind::Quad: {
        const auto size = ReadLengths<Vector2>(json);
        shape.Size = {size.x, 0, size.y};
        break;
    }
    case ShapeKind::Lathe:
    case ShapeKind::Prism:
        ReadJson(json, shape.Outline);
        // The depth if nothing else is said. ReadOptions replaces it when there is a "Depth", so
        // it has to run after this.
        shape.Size.z = 0.1F;
        // A lathe needs at least two points, a prism at least three.
        if (shape.Outline.size() < (shape.Kind == ShapeKind::Lathe ? 2U : 3U)) {
            json.Fail("expected more points");
        }
        break;
    case ShapeKind::Model:
        shape.Included = Blaming(json, [&] { return &Model::Load(json.Text()); });
        break;
    case ShapeKind::Group:
        // ReadShape reads the members later, once it knows the slots that the group adds for them.
        break;
    }
}

// Keys that are missing leave the shape's defaults as they are.
void ReadOptions(const JsonValue& json, Shape& shape) {
    const auto read = [&json](std::string_view key, auto& field) {
        if (const auto value = json.Find(key)) {
            ReadJson(*value, field);
        }
    };
    const auto choice = [&json](std::string_view key, const Keys& choices) -> std::string_view {
        const auto value = json.Find(key);
        if (value && std::ranges::find(choices, value->Text()) == choices.end()) {
            // The message names three choices, so every list passed in must have at least that
            // many.
            value->Fail(fmt::format("expected \"{}\", \"{}\" or \"{}\"", choices[0], choices[1], choices[2]));
        }
        return value ? std::string_view(value->Text()) : "";
    };

    read("At", shape.At);
    // Writes the same field as "At", so it wins if both are given. Its presence also sets
    // IsCentered below.
    read("Center", shape.At);
    read("Step", shape.Step);
    if (const auto vary = json.Find("Vary")) {
        shape.Vary = ReadAmount(*vary, 0, true);
        if (shape.Vary >= 1) {
            vary->Fail("expected a share below 1");
        }
    }
    if (const auto bevel = json.Find("Bevel")) {
        shape.Bevel = ReadAmount(*bevel, 0, true);
    }
    if (const auto depth = json.Find("Depth")) {
        shape.Size.z = ReadAmount(*depth, 0, false);
    }
    read("Glow", shape.IsGlowing);
    read("Obstacle", shape.IsObstacle);
    read("Part", shape.Part);
    shape.IsCentered = json.Find("Center").has_value();
    if (const auto turn = json.Find("Turn")) {
        // A single number is a turn about the upright axis: 90 is read as (0, 90, 0).
        shape.Turn = turn->IsNumber() ? Vector3(0, FromJson<float>(*turn), 0) : FromJson<Vector3>(*turn);
    }
    if (const auto scale = json.Find("Scale")) {
        shape.Scale = ReadLengths<Vector3>(*scale);
    }
    if (const auto top = json.Find("Top")) {
        shape.Top = top->IsNumber() ? Vector2(FromJson<float>(*top)) : FromJson<Vector2>(*top);
    }
    if (const auto sides = json.Find("Sides")) {
        shape.Sides = ReadCount(*sides, 3);
    }
    if (const auto around = json.Find("Around")) {
        shape.Around = ReadCount(*around, 1);
    }
    if (const auto repeat = json.Find("Repeat")) {
        shape.Repeat = {ReadCount(repeat->At(0), 1), ReadCount(repeat->At(1), 1), ReadCount(repeat->At(2), 1)};
    }
    if (const std::string_view axis = choice("Axis", {"X", "Y", "Z"}); !axis.empty()) {
        // Relies on the order of ShapeAxis being X, Y, Z: 'Z' - 'X' is 2.
        shape.Axis = static_cast<ShapeAxis>(axis[0] - 'X');
    }
    const std::string_view mirror = choice("Mirror", {"X", "Z", "XZ"});
    // "XZ" starts with X and ends with Z, so it sets both. Without the key the text is empty and
    // sets neither.
    shape.IsMirroredInX = mirror.starts_with('X');
    shape.IsMirroredInZ = mirror.ends_with('Z');

    // The mesh makes one part with one pivot for the shape, outside the loop over its copies, so
    // several copies could not move on their own.
    if (!shape.Part.empty() && (!mirror.empty() || shape.Around > 1 || shape.Repeat != glm::ivec3(1))) {
        json.Fail("a part cannot be repeated or mirrored");
    }
}

// Declared ahead because a group's shape reads a list of shapes, and that list reads each shape.
std::vector<Shape> ReadShapes(const JsonValue& json, const NamedColors& slots);

// The order matters: the form comes before the options that adjust it, the colours before the
// members that use them, and the triangles last, when sizes, sides, copies and members are all
// known.
Shape ReadShape(const JsonValue& json, const NamedColors& slots) {
    const auto& kinds = KindsOfShape();
    const auto kind = std::ranges::find_if(kinds, [&](const auto& each) { return json.Find(each.Key).has_value(); });
    if (kind == kinds.end()) {
        json.Fail("expected a shape, such as \"Box\", \"Cylinder\", \"Model\" or \"Group\"");
    }
    const bool isPrimitive = kind->Kind != ShapeKind::Model && kind->Kind != ShapeKind::Group;
    Keys keys{kind->Key, "At",     "Turn", "Scale", "Repeat", "Step",
              "Around",  "Mirror", "Vary", "Glow",  "Part",   "Obstacle"};
    keys.insert(keys.end(), kind->OwnKeys.begin(), kind->OwnKeys.end());
    if (isPrimitive) {
        keys.insert(keys.end(), {"Center", "Color"});
    }
    json.ExpectKeys(keys);

    Shape shape{.Kind = kind->Kind};
    const JsonValue form = *json.Find(kind->Key);
    ReadForm(form, shape);
    ReadOptions(json, shape);
    if (const auto color = json.Find("Color")) {
        shape.Color = ReadColors(*color, slots);
    } else if (isPrimitive && !slots.contains("Main")) {
        json.Fail("the shape has no \"Color\", and the model no slot \"Main\"");
    }

    NamedColors innerSlots = slots;
    if (const auto colors = json.Find("Colors")) {
        for (const std::string_view slot : colors->Keys()) {
            const JsonValue value = *colors->Find(slot);
            // A colour for a slot that the included model lacks would change nothing, so it is
            // refused as a mistake.
            if (shape.Included != nullptr && !shape.Included->Colors.contains(slot)) {
                value.Fail("the included model has no such slot");
            }
            shape.Colors.emplace(slot, ReadColors(value, slots));
            // Only the name matters while reading, so that the members' colours pass the check.
            // The real colour is worked out with the mesh. The values themselves are checked
            // against the outer slots, as the mesh will resolve them.
            innerSlots.emplace(slot, Color{});
        }
    }
    if (shape.Kind == ShapeKind::Group) {
        shape.Group = ReadShapes(form, innerSlots);
    }
    shape.Triangles = Times(TrianglesOfOneCopy(shape), CopiesOf(shape));
    return shape;
}

std::vector<Shape> ReadShapes(const JsonValue& json, const NamedColors& slots) {
    std::vector<Shape> shapes;
    // Holds for groups as well as for whole models.
    if (json.ArraySize() == 0) {
        json.Fail("expected a shape at least, or nothing would show");
    }
    shapes.reserve(json.ArraySize());
    for (std::size_t i = 0; i < json.ArraySize(); ++i) {
        shapes.push_back(ReadShape(json.At(i), slots));
    }
    return shapes;
}

Model ReadModel(const JsonValue& json) {
    json.ExpectKeys(Keys{"Colors", "Footprint", "Shapes"});
    Model model;
    NamedColors slots;
    if (const auto colors = json.Find("Colors")) {
        ReadJson(*colors, model.Colors);
        for (const auto& entry : model.Colors) {
            // The slots read so far are not passed on, so a slot of the model cannot be defined by
            // another one.
            slots[entry.first] = Blaming(*colors->Find(entry.first), [&] { return ResolveColor(entry.second); });
        }
    }
    if (const auto footprint = json.Find("Footprint")) {
        // Two numbers are a width and a depth about the origin, and four add the centre. 2, 4, 1,
        // 0 gives the area from (0, -2) to (2, 2).
        const Vector4 area =
            footprint->ArraySize() == 4 ? FromJson<Vector4>(*footprint) : Vector4(FromJson<Vector2>(*footprint), 0, 0);
        const Vector2 center{area.z, area.w};
        model.Footprint = Box2{center - Vector2(area) * 0.5F, center + Vector2(area) * 0.5F};
    }
    const auto shapes = json.Find("Shapes");
    if (!shapes) {
        json.Fail("Shapes: the key is missing");
    }
    model.Shapes = ReadShapes(*shapes, slots);
    for (std::size_t i = 0; i < model.Shapes.size(); ++i) {
        model.Triangles = Plus(model.Triangles, model.Shapes[i].Triangles);
        // Checked after each shape, so that the error points to the one that crosses the limit.
        if (model.Triangles > Model::MostTriangles) {
            shapes->At(i).Fail(fmt::format("the model would have {} triangles or more, but one may have {} at most, "
                                           "as much as a room at its fullest (Models/README.md, Budget)",
                                           model.Triangles, Model::MostTriangles));
        }
    }
    return model;
}

/// Walks a model for the ground that it blocks.
struct ObstacleSearch {
    // Moves the area's centre, stretches its sides by the lengths of the placement's x and z axes,
    // and takes the rotation from the z axis. The height is dropped.
    void Add(Box2 area, const Matrix& placement) {
        const Vector4 center = placement * Vector4(area.Center().x, 0, area.Center().y, 1);
        Found.push_back({.Center = {center.x, 0, center.z},
                         .Size = area.Size() * Vector2(glm::length(placement[0]), glm::length(placement[2])),
                         .Rotation = Facing(placement[2])});
    }

    void Search(const Model& model, const Matrix& placement, bool isAllSolid) {
        if (model.Footprint) {
            Add(*model.Footprint, placement);
        }
        // A footprint stands for the model as a whole, so its shapes no longer block by default.
        // One that is marked as an obstacle itself is still added.
        Search(model.Shapes, placement, isAllSolid && !model.Footprint);
    }

    void Search(const std::vector<Shape>& shapes, const Matrix& placement, bool isAllSolid) {
        for (const Shape& shape : shapes) {
            const bool isSolid = shape.IsObstacle.value_or(isAllSolid);
            const bool hasContents = shape.Included != nullptr || !shape.Group.empty();
            // A group or model that is not solid is still searched, since something inside may be
            // marked. If it is expressly marked as no obstacle, all that it contains is skipped,
            // marked or not.
            if (!isSolid && (!hasContents || shape.IsObstacle.has_value())) {
                continue;
            }
            // Measured once on the shape before it is copied. Each copy then brings its own
            // placement.
            Box3 bounds;
            ForEachFace(shape, [&bounds](std::span<const Vector3> corners) {
                for (const Vector3 corner : corners) {
                    bounds.Include(corner);
                }
            });
            ForEachCopy(shape, [&](const Matrix& copy, std::size_t) {
                if (shape.Included != nullptr) {
                    Search(*shape.Included, placement * copy, isSolid);
                } else if (shape.Kind == ShapeKind::Group) {
                    Search(shape.Group, placement * copy, isSolid);
                } else {
                    Add({{bounds.Min.x, bounds.Min.z}, {bounds.Max.x, bounds.Max.z}}, placement * copy);
                }
            });
        }
    }

    std::vector<Footprint> Found;
};

} // namespace

const Model& Model::Load(std::string_view path) {
    // With or without the folder in front, a path leads to the same entry, so no model is read
    // twice under two names.
    const std::string resource = fmt::format("{}{}", path.starts_with(Folder) ? "" : Folder, path);
    auto& library = Static<Library>();
    if (const auto known = library.Models.find(resource); known != library.Models.end()) {
        return known->second;
    }
    // The insertion fails if the model is already being read further up the call chain. Without
    // this check, a model that includes itself, directly or through others, would recurse without
    // end.
    if (!library.BeingRead.insert(resource).second) {
        throw Error("{} includes itself", resource);
    }
    try {
        Resources::Current().Parse(resource,
                                   [&](const JsonValue& json) { library.Models[resource] = ReadModel(json); });
    } catch (const Error&) {
        // Otherwise a second attempt would report that the model includes itself and hide the real
        // error.
        library.BeingRead.erase(resource);
        throw;
    }
    library.BeingRead.erase(resource);
    return library.Models[resource];
}

const Model& Model::LoadFigure(std::string_view path) {
    const Model& model = Load(path);
    // Tested on each call and not while reading, because the same model may also be loaded as
    // scenery, under the larger limit.
    if (model.Triangles > MostTrianglesOfAFigure) {
        throw Error(
            "{}: the figure has {} triangles, but one that moves may have {} at most (Models/README.md, Budget)",
            Resources::NameOf(fmt::format("{}{}", path.starts_with(Folder) ? "" : Folder, path)), model.Triangles,
            MostTrianglesOfAFigure);
    }
    return model;
}

std::vector<std::string> Model::List(std::string_view folder) {
    const Resources& resources = Resources::Current();
    std::vector<std::string> paths = resources.List(folder);
    // The palette lies among the models but is not one.
    std::erase(paths, PalettePath);
    for (const std::string& below : resources.Folders(folder)) {
        const auto models = List(below);
        paths.insert(paths.end(), models.begin(), models.end());
    }
    std::ranges::sort(paths);
    return paths;
}

std::vector<Footprint> Model::Obstacles(const Matrix& placement) const {
    ObstacleSearch search;
    // Nothing is solid at first, so only footprints and shapes marked as obstacles count. A mark
    // on a group or an included model passes down to its contents.
    search.Search(*this, placement, false);
    // A member is not moved out by a plain return, so the list would be copied without this.
    return std::move(search.Found);
}

// A slot wins over a colour written out, and that over the palette, which is loaded only if the
// other two fail. The name ends at the first plus or minus, so no slot or palette entry with such
// a sign in its name can be found.
Color ResolveColor(std::string_view text, const NamedColors& slots) {
    const std::string_view name = text.substr(0, text.find_first_of("+-"));
    std::optional<Color> color = Color::Parse(name);
    if (const auto slot = slots.find(name); slot != slots.end()) {
        color = slot->second;
    } else if (!color) {
        const auto& palette = Resources::Current().Load<NamedColors>(PalettePath);
        if (const auto entry = palette.find(name); entry != palette.end()) {
            color = entry->second;
        }
    }
    if (!color) {
        throw Error("\"{}\" is neither a colour of the palette nor a slot of the model", name);
    }
    if (name.size() == text.size()) {
        return *color;
    }

    unsigned percent = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + name.size() + 1, end, percent);
    // The digits must reach the end of the text: "Main+", "Main+20x" and "Main+101" are all
    // refused.
    if (parsed.ec != std::errc() || parsed.ptr != end || percent > 100) {
        throw Error("\"{}\" is not a shade such as \"{}+20\"", text, name);
    }
    // A plus mixes in white and a minus black: "Main-30" is the colour of Main with a share of 0.3
    // of black.
    return Mix(*color, Color::Hex(text[name.size()] == '+' ? 0xFFFFFF : 0), static_cast<float>(percent) / 100);
}

} // namespace Engine
