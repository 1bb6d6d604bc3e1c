/*
 * Turns a shape entry into the convex faces of its primitive and into the placements of its
 * copies. ForEachFace has Upright build the faces with the top along Y, turns that top to the
 * shape's axis, and shifts the result to its origin before the visitor sees it. ForEachCopy looks
 * only at the entry's place, grid, ring and mirrors, so it also serves models and groups, for
 * which Upright returns no faces. Nothing is kept between calls.
 */
#include "Engine/Drawing/Shapes.h"

#include "Engine/Drawing/View.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

using Polygon = std::vector<Vector3>;
using Polygons = std::vector<Polygon>;

constexpr float Pi = std::numbers::pi_v<float>;

/// Turns every face of a convex solid so that it looks away from a point inside.
Polygons FacingAwayFrom(Vector3 inside, Polygons faces) {
    for (Polygon& face : faces) {
        // The cross product of the diagonals is a quad's normal. In a triangle back() is face[2],
        // and the same formula still gives the normal.
        const Vector3 normal = glm::cross(face[2] - face[0], face.back() - face[1]);
        if (glm::dot(normal, face[0] - inside) < 0) {
            std::ranges::reverse(face);
        }
    }
    return faces;
}

Polygons Box(const Shape& shape) {
    const Vector3 half = shape.Size * 0.5F;
    // The limit keeps the main faces from shrinking to nothing: a unit cube with a bevel of 1 gets
    // 0.475.
    const float bevel = std::min({shape.Bevel, half.x * 0.95F, half.y * 0.95F, half.z * 0.95F});
    // The corner on the given sides, of the face that looks along the axis.
    const auto corner = [&](int axis, Vector3 sides) {
        Vector3 point = sides * (half - bevel);
        point[axis] = sides[axis] * half[axis];
        return point;
    };

    Polygons faces;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const auto sides = [a, b](float alongA, float alongB, float alongC) {
            Vector3 all(alongC);
            all[a] = alongA;
            all[b] = alongB;
            return all;
        };
        for (const float s : {-1.0F, 1.0F}) {
            faces.push_back({corner(a, sides(s, -1, -1)), corner(a, sides(s, 1, -1)), corner(a, sides(s, 1, 1)),
                             corner(a, sides(s, -1, 1))});
            if (bevel <= 0) {
                continue;
            }
            // Each strip joins the face along a to one along b, which covers all 12 edges over the
            // three axes. The 8 corner triangles are added for the first axis only, or each would
            // come three times.
            for (const float t : {-1.0F, 1.0F}) {
                const Vector3 from = sides(s, t, -1);
                const Vector3 to = sides(s, t, 1);
                faces.push_back({corner(a, from), corner(b, from), corner(b, to), corner(a, to)});
                if (a == 0) {
                    faces.push_back({corner(0, from), corner(1, from), corner(2, from)});
                    faces.push_back({corner(0, to), corner(1, to), corner(2, to)});
                }
            }
        }
    }
    faces = FacingAwayFrom(Vector3(0), std::move(faces));

    const Vector2 base{shape.Size.x, shape.Size.z};
    const Vector2 taper = shape.Top.value_or(base) / base;
    for (Polygon& face : faces) {
        for (Vector3& point : face) {
            point.y += half.y;
            // The share of the height, from 0 to 1: a width of 2 with a top of 1 has a taper of
            // 0.5 and is 1.5 wide halfway up.
            const Vector2 factor = glm::mix(Vector2(1), taper, point.y / shape.Size.y);
            point *= Vector3(factor.x, 1, factor.y);
        }
    }
    return faces;
}

Polygons Wedge(Vector3 size) {
    const float x = size.x / 2;
    const float y = size.y;
    const float z = size.z / 2;
    // The middle of the bounds lies on the slope, where the facing test would give 0, so the
    // inside point is lower and further back. With a size of 2 each way it is at height 0.5, under
    // a slope that is at 1.5 there.
    return FacingAwayFrom({0, y / 4, -z / 2}, {{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}},
                                               {{-x, 0, -z}, {x, 0, -z}, {x, y, -z}, {-x, y, -z}},
                                               {{-x, 0, z}, {x, 0, z}, {x, y, -z}, {-x, y, -z}},
                                               {{-x, 0, -z}, {-x, 0, z}, {-x, y, -z}},
                                               {{x, 0, -z}, {x, 0, z}, {x, y, -z}}});
}

/// Anticlockwise from above, with a flat side to the front.
Polygon Ring(Vector2 diameterAndHeight, int sides, float depthPerWidth) {
    Polygon ring;
    const float radius = diameterAndHeight.x / 2;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side at +Z: four sides have their corners at 45, 135,
        // 225 and 315 degrees.
        const float angle = 2 * Pi * (static_cast<float>(i) + 0.5F) / static_cast<float>(sides);
        ring.emplace_back(radius * std::sin(angle), diameterAndHeight.y, radius * std::cos(angle) * depthPerWidth);
    }
    return ring;
}

// Each outline point is a diameter and a height. They run from the bottom up, or the sides would
// face inwards, and there must be at least one. An end with a diameter of 0 is a tip and gets no
// cap.
Polygons Lathe(const std::vector<Vector2>& outline, int sides, float depthPerWidth = 1) {
    Polygons faces;
    Polygon below = Ring(outline.front(), sides, depthPerWidth);
    if (outline.front().x > 0) {
        faces.emplace_back(below.rbegin(), below.rend());
    }
    for (std::size_t step = 1; step < outline.size(); ++step) {
        Polygon above = Ring(outline[step], sides, depthPerWidth);
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            Polygon& face = faces.emplace_back(Polygon{below[i], below[next], above[next], above[i]});
            // At a tip all points of the ring are equal, so the quad loses one of two equal
            // neighbours and becomes a triangle.
            face.erase(std::unique(face.begin(), face.end()), face.end());
        }
        below = std::move(above);
    }
    if (outline.back().x > 0) {
        faces.push_back(std::move(below));
    }
    return faces;
}

/// The outline of a sphere from a latitude, in half turns below the top, up to the top.
std::vector<Vector2> Arc(Vector3 size, float halfTurns, int steps) {
    std::vector<Vector2> outline;
    const float lowest = std::cos(Pi * halfTurns);
    for (int step = steps; step >= 0; --step) {
        const float angle = Pi * halfTurns * static_cast<float>(step) / static_cast<float>(steps);
        // Heights are stretched to fill size.y: a sphere of size 1 in 4 steps is 0.71 wide at
        // height 0.15 and 1 wide at 0.5. Rounding can take the sine of a half turn just below 0;
        // the cut at 0 makes it an exact tip for Lathe.
        outline.emplace_back(size.x * std::max(std::sin(angle), 0.0F),
                             size.y * (std::cos(angle) - lowest) / (1 - lowest));
    }
    return outline;
}

// Twice the signed area of the triangle: above 0 if it runs anticlockwise, 0 if the points are in
// line.
float Turning(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles, an ear at a time.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> outline) {
    std::vector<std::array<Vector2, 3>> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Vector2 a = outline[(i + outline.size() - 1) % outline.size()];
        const Vector2 b = outline[i];
        const Vector2 c = outline[(i + 1) % outline.size()];
        const auto isInside = [&](Vector2 p) {
            return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 &&
                   Turning(c, a, p) >= 0;
        };
        // An inward corner, or a triangle that holds another point, is no ear. A point in line
        // with its neighbours may pass, and goes as a triangle without area.
        if (Turning(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        // The cut changes the neighbouring corners, so the search starts again. It ends at two
        // points, or after a whole pass without an ear.
        i = 0;
    }
    return triangles;
}

/// Lying on the floor, as every shape is made, so that the outline is upright when the top is turned to its axis.
Polygons Prism(const Shape& shape, ShapeAxis axis) {
    std::vector<Vector2> outline = shape.Outline;
    for (Vector2& point : outline) {
        // Makes up for the signs that laying down and TopTowards bring in. For the X axis, (1, 2)
        // becomes (-1, 2), is laid at (-1, from, -2) and ends at (from, 2, 1).
        point *= Vector2(axis == ShapeAxis::X ? -1 : 1, axis == ShapeAxis::Y ? -1 : 1);
    }
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Turning(Vector2(0), outline[i], outline[(i + 1) % outline.size()]);
    }
    // Measured after the flips, since a single flip reverses the direction. The walls and
    // Triangulate both need an anticlockwise outline.
    if (area < 0) {
        std::ranges::reverse(outline);
    }

    // ForEachFace moves a prism only if it is centred, so its place along the axis is settled
    // here: standing on the floor for Y, else half to each side.
    const float from = axis == ShapeAxis::Y ? 0 : -shape.Size.z / 2;
    const auto back = [&](Vector2 point) { return Vector3(point.x, from, -point.y); };
    const auto front = [&](Vector2 point) { return Vector3(point.x, from + shape.Size.z, -point.y); };
    Polygons faces;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 next = outline[(i + 1) % outline.size()];
        faces.push_back({back(outline[i]), back(next), front(next), front(outline[i])});
    }
    // The outline may be concave, but the visitor is promised convex faces, so the ends are cut
    // up.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        faces.push_back({front(a), front(b), front(c)});
        faces.push_back({back(c), back(b), back(a)});
    }
    return faces;
}

Polygons Upright(const Shape& shape, ShapeAxis axis) {
    const Vector3 size = shape.Size;
    const bool isBall = shape.Kind == ShapeKind::Sphere || shape.Kind == ShapeKind::Dome;
    const int usualSides = isBall ? 8 : 10;
    const int sides = shape.Sides > 0 ? shape.Sides : usualSides;
    const float depthPerWidth = size.z / size.x;
    switch (shape.Kind) {
    case ShapeKind::Box:
        return Box(shape);
    case ShapeKind::Wedge:
        return Wedge(size);
    case ShapeKind::Cylinder:
        return Lathe({{size.x, 0}, {size.x, size.y}}, sides, depthPerWidth);
    case ShapeKind::Cone:
        return Lathe({{size.x, 0}, {shape.Top.value_or(Vector2(0)).x, size.y}}, sides, depthPerWidth);
    case ShapeKind::Sphere:
        // With 3 sides the division gives 1, a single step from tip to tip without any width,
        // hence at least 2.
        return Lathe(Arc(size, 1, std::max(sides / 2, 2)), sides, depthPerWidth);
    case ShapeKind::Dome:
        return Lathe(Arc(size, 0.5F, std::max(sides / 4, 2)), sides, depthPerWidth);
    case ShapeKind::Lathe:
        return Lathe(shape.Outline, sides);
    case ShapeKind::Prism:
        return Prism(shape, axis);
    case ShapeKind::Quad: {
        const Vector3 half = size * 0.5F;
        return {{{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}}};
    }
    case ShapeKind::Disc:
        return {Ring({size.x, 0}, sides, depthPerWidth)};
    case ShapeKind::Model:
    case ShapeKind::Group:
        break;
    }
    return {};
}

// Both cases are pure rotations, so the faces keep their winding. The front, where Ring has a flat
// side, becomes the underside, so a lying cylinder rests on a flat side.
Vector3 TopTowards(ShapeAxis axis, Vector3 point) {
    if (axis == ShapeAxis::Y) {
        return point;
    }
    return axis == ShapeAxis::Z ? Vector3(point.x, -point.z, point.y) : Vector3(point.y, -point.z, -point.x);
}

/// From 0 to 1, and the same for the same number.
float Scatter(std::uint32_t number) {
    number = (number + 1) * 0x9E3779B1U;
    number = (number ^ (number >> 15U)) * 0x85EBCA6BU;
    return static_cast<float>((number ^ (number >> 13U)) & 0xFFFFU) / 0xFFFF;
}

} // namespace

void ForEachFace(const Shape& shape, const std::function<void(std::span<const Vector3>)>& visit) {
    const bool isPrism = shape.Kind == ShapeKind::Prism;
    const ShapeAxis axis = shape.Axis.value_or(isPrism ? ShapeAxis::Z : ShapeAxis::Y);
    Polygons faces = Upright(shape, axis);
    Box3 bounds;
    for (Polygon& face : faces) {
        for (Vector3& point : face) {
            point = TopTowards(axis, point);
            bounds.Include(point);
        }
    }

    Vector3 anchor(0);
    if (shape.IsCentered) {
        anchor = bounds.Center();
    } else if (axis != ShapeAxis::Y && !isPrism) {
        // A shape that is laid over reaches from 0 along its axis and half below the floor. This
        // centres it and lifts it: a cylinder of height 2 along X then spans -1 to 1.
        anchor = {bounds.Center().x, bounds.Min.y, bounds.Center().z};
    }
    for (Polygon& face : faces) {
        for (Vector3& point : face) {
            point -= anchor;
        }
        visit(face);
    }
}

void ForEachCopy(const Shape& shape, const std::function<void(const Matrix&, std::size_t)>& visit) {
    const Vector3 turn = glm::radians(shape.Turn);
    // A point is turned about Z first, then X, then Y.
    Matrix turned = glm::rotate(Matrix(1), turn.y, {0, 1, 0});
    turned = glm::rotate(glm::rotate(turned, turn.x, {1, 0, 0}), turn.z, {0, 0, 1});
    // The grid is centred on At in X and Z but grows upwards from it in Y: 3 copies with a step of
    // 2 along X stand at -2, 0 and 2.
    const Vector3 first = shape.At - Vector3(shape.Repeat - 1) * shape.Step * Vector3(0.5F, 0, 0.5F);

    std::vector<Matrix> images;
    for (int i = 0; i < shape.Around; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(shape.Around);
        // Turns about the origin of the enclosing space, not about At, so At sets the radius of
        // the ring.
        images.push_back(glm::rotate(Matrix(1), angle, {0, 1, 0}));
    }
    const auto mirror = [&images](Vector3 flip) {
        // The count is taken before the loop, as the list grows inside it. Both mirrors together
        // give four times the images. A single flip also reverses the winding of faces put through
        // it.
        for (std::size_t i = 0, count = images.size(); i < count; ++i) {
            images.push_back(glm::scale(Matrix(1), flip) * images[i]);
        }
    };
    if (shape.IsMirroredInX) {
        mirror({-1, 1, 1});
    }
    if (shape.IsMirroredInZ) {
        mirror({1, 1, -1});
    }

    std::uint32_t number = 0;
    for (std::size_t image = 0; image < images.size(); ++image) {
        for (int cell = 0; cell < shape.Repeat.x * shape.Repeat.y * shape.Repeat.z; ++cell) {
            // X runs fastest, then Z, then Y: in a grid of 3 by 2 by 2, cell 7 is at X 1, Y 1, Z
            // 0.
            const glm::ivec3 index{cell % shape.Repeat.x, cell / shape.Repeat.x / shape.Repeat.z,
                                   cell / shape.Repeat.x % shape.Repeat.z};
            // The number runs on through all images, so copies vary separately, yet each call
            // gives the same heights. A Vary of 0.2 leaves between 0.8 and 1 of the height.
            Matrix placement = glm::scale(turned, shape.Scale * Vector3(1, 1 - shape.Vary * Scatter(number++), 1));
            // Set directly, so that neither the turn nor the scale affects At and Step.
            placement[3] = Vector4(first + Vector3(index) * shape.Step, 1);
            // Neighbours in X or Z differ by one, which makes a chequerboard of two colours; each
            // layer up shifts by two.
            visit(images[image] * placement, image + index.x + index.z + 2 * index.y);
        }
    }
}

} // namespace Engine
