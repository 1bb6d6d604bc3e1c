#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

class RectTransform;
struct Quad;

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float x, float y = 0) { return {x, y, x, y}; }

    Vector2 Total() const { return {Left + Right, Bottom + Top}; }
    Box2 Shrink(Box2 box, Vector2 scale = Vector2(1)) const {
        return {box.Min + Vector2(Left, Bottom) * scale, box.Max - Vector2(Right, Top) * scale};
    }
};

/// Points of a rectangle, as shares of its size.
namespace Anchor {
inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 Top{0.5F, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5F};
inline constexpr Vector2 Center{0.5F, 0.5F};
inline constexpr Vector2 Right{1, 0.5F};
inline constexpr Vector2 BottomLeft{0, 0};
inline constexpr Vector2 Bottom{0.5F, 0};
inline constexpr Vector2 BottomRight{1, 0};
} // namespace Anchor

/// Where a rectangle stands in its parent, in design units. By default it fills the parent.
struct Placement {
    Vector2 AnchorMin{0};
    Vector2 AnchorMax{1};
    /// The point that Position places, and about which the rectangle is resized and scaled.
    Vector2 Pivot{0.5F};
    Vector2 Position{0};
    /// The size, less the span between the anchors.
    Vector2 SizeDelta{0};
    /// Whether the size follows what the content asks for.
    bool FitsWidth = false;
    bool FitsHeight = false;
    /// Measured against the screen instead of the parent, as a backdrop is.
    bool IsOnScreen = false;

    static Placement Fill(Insets margins = {});
    static Placement WholeScreen() { return {.IsOnScreen = true}; }
    /// Joins that point of the rectangle to the same point of the parent. A side of 0 fits the content.
    static Placement At(Vector2 anchor, Vector2 offset = Vector2(0), Vector2 size = Vector2(0));
    /// A strip of the parent's width. A height of 0 fits the content.
    static Placement AlongTop(float height = 0, Insets margins = {});
    static Placement AlongBottom(float height = 0, Insets margins = {});
};

/// What a rectangle asks of the layout group that places it.
struct Sizing {
    /// 0 leaves it to the content along the group's direction, and fills the group across it.
    float Width = 0;
    float Height = 0;
    /// Above 0, it takes this share of the room that the others leave, whatever its content.
    float Grow = 0;
};

/// How a rectangle appears on the screen.
struct Appearance {
    /// In pixels.
    Box2 Area;
    /// In design units.
    Vector2 Size{0};
    /// Pixels to a design unit, with the scale of the object and of its parents.
    Vector2 Scale{1};
    float Alpha = 1;
    std::optional<Box2> Clip;

    static Appearance OfScreen();
    bool IsClippedAway() const;
    /// Appends the quad, faded and clipped.
    void Paint(Quad quad, std::vector<Quad>& quads) const;
};

/// A component that gives its object's rectangle a look, a layout or a behaviour, for as long as it is enabled.
/// An object may have several; they are drawn in the order in which they were added.
class Element : public Component {
public:
    RectTransform& Rect() const;

    virtual void Draw(const Appearance& /*view*/, std::vector<Quad>& /*quads*/) const {}
    /// Changes how the rectangle and all below it appear.
    virtual void Affect(Appearance& /*view*/) const {}
    virtual bool TakesTouches() const { return false; }

    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    virtual bool PlacesChildren() const { return false; }
    /// The rectangle has been given its size; its children are laid out next.
    virtual void Arrange(Vector2 /*size*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable RectTransform* _rect = nullptr;
};

/// Makes its object a rectangle of the interface. Of the object's transform, only the scale counts.
class RectTransform final : public Component {
public:
    /// Placed by the parent's layout group; it fills a parent that has none.
    explicit RectTransform(Sizing sizing = {}) : _sizing(sizing) {}
    /// Placed by its anchors, and ignored by the parent's layout group.
    explicit RectTransform(const Placement& placement) : _placement(placement), _isPinned(true) {}

    /// The object's rectangle, which is added if there is none.
    static RectTransform& Of(Object& object);

    /// From now on the parent's layout group ignores it.
    void Pin(const Placement& placement);
    bool IsPinned() const { return _isPinned; }
    void SetSizing(Sizing sizing);
    const Sizing& Wanted() const { return _sizing; }

    Vector2 AnchorMin() const { return _placement.AnchorMin; }
    Vector2 AnchorMax() const { return _placement.AnchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _placement.Pivot; }
    void SetPivot(Vector2 pivot) { _placement.Pivot = pivot; }
    /// Of the pivot, from the anchors. Moving a rectangle lays nothing out.
    Vector2 AnchoredPosition() const { return _placement.Position; }
    void SetAnchoredPosition(Vector2 position) { _placement.Position = position; }
    float AnchoredX() const { return _placement.Position.x; }
    float AnchoredY() const { return _placement.Position.y; }
    void SetAnchoredX(float x) { _placement.Position.x = x; }
    void SetAnchoredY(float y) { _placement.Position.y = y; }
    /// Of the lower left corner from the minimum anchor, and of the upper right corner from the maximum anchor.
    Vector2 OffsetMin() const { return _placement.Position - _placement.SizeDelta * _placement.Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _placement.SizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Of the pivot, from the parent's pivot.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

    /// What layout decides is known from the end of the frame, or after RebuildLayout.
    Vector2 Size() const { return SizeIn(ParentSize()); }
    Appearance OnScreen() const;
    Appearance Within(const Appearance& parent) const;

    RectTransform* Parent() const;
    /// The active ones, from back to front.
    const std::vector<RectTransform*>& Children() const;
    const std::vector<Element*>& Elements() const { return _elements; }

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// For layout groups. The corner is measured from the parent's top left, with Y downwards.
    void PlaceInLayout(Vector2 topLeft, Vector2 size);
    /// Has it laid out at the end of the frame, with all that depends on its size.
    void MarkLayout();
    /// The same, at once.
    void RebuildLayout();

    /// Fitting the content has changed the size.
    Event<> Refitted;

private:
    friend Element;
    friend class Canvases;

    void OnEnable() override;
    Vector2 ParentSize() const;
    Vector2 SizeIn(Vector2 parentSize) const;
    Vector2 PivotIn(Vector2 parentSize) const;
    RectTransform& LayoutRoot();
    void LayOut(Vector2 parentSize);
    void MarkChildren();

    Placement _placement;
    Sizing _sizing;
    std::vector<Element*> _elements;
    mutable std::vector<RectTransform*> _children;
    mutable bool _areChildrenStale = true;
    bool _isPinned = false;
    bool _awaitsLayout = false;
};

} // namespace Engine
