/*
 * Turns each rectangle's Placement into a size and a place, first in its parent and then in screen
 * pixels, and keeps the layout current. Sizes are worked out on demand by climbing through the
 * parents. Enabled elements register with their rectangle, where they can ask for room, arrange
 * children or alter the appearance. A change that affects layout climbs to the highest rectangle
 * that may have to move things and queues it once with Canvases. LayOut then works downwards,
 * settling a rectangle before its children.
 */
#include "Engine/Interface/RectTransform.h"

#include "Engine/Drawing/Quad.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Scene/Object.h"

#include <algorithm>

namespace Engine {

namespace {

// The pivot lies on the same edge as the anchors, so the strip grows away from that edge. Across,
// the pivot is in the middle, so uneven margins shift it by half their difference: in a parent 100
// wide, margins of 20 left and 10 right give a width of 70 centred at 55, from 20 to 90.
Placement Strip(float edge, float offset, float height, Insets margins) {
    return {.AnchorMin = {0, edge},
            .AnchorMax = {1, edge},
            .Pivot = {0.5F, edge},
            .Position = {(margins.Left - margins.Right) / 2, offset},
            .SizeDelta = {-margins.Total().x, height},
            .FitsHeight = height == 0};
}

// Boxes that merely touch are not apart, as the comparisons are strict.
bool AreApart(const Box2& a, const Box2& b) {
    return a.Max.x < b.Min.x || a.Min.x > b.Max.x || a.Max.y < b.Min.y || a.Min.y > b.Max.y;
}

} // namespace

Placement Placement::Fill(Insets margins) {
    return {.Position = Vector2(margins.Left - margins.Right, margins.Bottom - margins.Top) * 0.5F,
            .SizeDelta = -margins.Total()};
}

Placement Placement::At(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, anchor, anchor, offset, size, size.x == 0, size.y == 0};
}

Placement Placement::AlongTop(float height, Insets margins) {
    return Strip(1, -margins.Top, height, margins);
}

Placement Placement::AlongBottom(float height, Insets margins) {
    return Strip(0, margins.Bottom, height, margins);
}

Appearance Appearance::OfScreen() {
    const Vector2 pixels = Screen::Current().Size();
    const float scale = Canvas::Scale();
    return {.Area = {{0, 0}, pixels}, .Size = pixels / scale, .Scale = Vector2(scale)};
}

bool Appearance::IsClippedAway() const {
    return Clip && AreApart(Area, *Clip);
}

// The quad is a copy, so the caller's stays as it was. Any clip it came with is replaced by the
// view's.
void Appearance::Paint(Quad quad, std::vector<Quad>& quads) const {
    quad.Tint.A *= Alpha;
    quad.Clip = Clip;
    if (quad.Tint.A > 0 && !(Clip && AreApart(quad.Area, *Clip))) {
        quads.push_back(quad);
    }
}

// Found on first use and then kept. This adds a RectTransform if the object has none, even though
// the method is const.
RectTransform& Element::Rect() const {
    if (_rect == nullptr) {
        _rect = &RectTransform::Of(Owner());
    }
    return *_rect;
}

void Element::OnEnable() {
    Rect()._elements.push_back(this);
    Rect().MarkLayout();
}

void Element::OnDisable() {
    std::erase(Rect()._elements, this);
    Rect().MarkLayout();
}

RectTransform& RectTransform::Of(Object& object) {
    auto* rect = object.Find<RectTransform>();
    return rect != nullptr ? *rect : object.Add<RectTransform>();
}

void RectTransform::Pin(const Placement& placement) {
    // Marked twice because pinning changes the layout root. The first mark reaches the group that
    // has placed the rectangle so far and must close the gap; the second starts from the rectangle
    // itself.
    MarkLayout();
    _placement = placement;
    _isPinned = true;
    MarkLayout();
}

void RectTransform::SetSizing(Sizing sizing) {
    _sizing = sizing;
    MarkLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _placement.AnchorMin = min;
    _placement.AnchorMax = max;
    MarkLayout();
}

// The inverse of OffsetMin and OffsetMax. With a centred pivot, offsets of 10 and -30 give a
// SizeDelta of -40 and a Position of 10 - 20 = -10.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _placement.SizeDelta = max - min;
    _placement.Position = min + _placement.SizeDelta * _placement.Pivot;
    MarkLayout();
}

Vector2 RectTransform::LocalPosition() const {
    const RectTransform* parent = Parent();
    const Vector2 parentSize = ParentSize();
    // PivotIn counts from the parent's lower left corner, so the parent's own pivot is taken off.
    // Without a parent rectangle, the centre of the screen serves instead.
    return PivotIn(parentSize) - parentSize * (parent != nullptr ? parent->Pivot() : Anchor::Center);
}

void RectTransform::SetLocalPosition(Vector2 position) {
    // Position enters LocalPosition as a plain sum, so adding the difference is enough, whatever
    // the anchors are.
    _placement.Position += position - LocalPosition();
}

Appearance RectTransform::OnScreen() const {
    const RectTransform* parent = Parent();
    return Within(parent != nullptr ? parent->OnScreen() : Appearance::OfScreen());
}

// Takes the parent's appearance ready made, so that a walk down the tree need not climb to the top
// for each rectangle as OnScreen does.
Appearance RectTransform::Within(const Appearance& parent) const {
    const Appearance frame = _placement.IsOnScreen ? Appearance::OfScreen() : parent;
    // Starting from the parent rather than the frame hands down its alpha and clip, even to a
    // rectangle that is measured against the screen.
    Appearance view = parent;
    view.Size = SizeIn(frame.Size);
    view.Scale = frame.Scale * Vector2(Owner().LocalScale());
    const Vector2 pixels = view.Size * view.Scale;
    view.Area.Min = frame.Area.Min + PivotIn(frame.Size) * frame.Scale - pixels * _placement.Pivot;
    view.Area.Max = view.Area.Min + pixels;
    // Comes last, since elements may read or change the finished area.
    for (const Element* element : _elements) {
        element->Affect(view);
    }
    return view;
}

RectTransform* RectTransform::Parent() const {
    const Object* parent = Owner().Parent();
    return parent != nullptr ? parent->Find<RectTransform>() : nullptr;
}

// The result refers to the cache, which a later call may refill.
const std::vector<RectTransform*>& RectTransform::Children() const {
    // Changes go unheard while it is inactive.
    if (std::exchange(_areChildrenStale, false) || !IsActiveAndEnabled()) {
        _children.clear();
        for (const auto& child : Owner().Children()) {
            if (auto* rect = child->IsActive() ? child->Find<RectTransform>() : nullptr) {
                _children.push_back(rect);
            }
        }
    }
    return _children;
}

// A fixed width wins; otherwise the most demanding element decides, and without elements the
// result is 0.
float RectTransform::PreferredWidth() const {
    float width = _sizing.Width;
    if (width == 0) {
        for (const Element* element : _elements) {
            width = std::max(width, element->PreferredWidth());
        }
    }
    return width;
}

float RectTransform::PreferredHeight(float width) const {
    float height = _sizing.Height;
    if (height == 0) {
        for (const Element* element : _elements) {
            height = std::max(height, element->PreferredHeight(width));
        }
    }
    return height;
}

void RectTransform::PlaceInLayout(Vector2 topLeft, Vector2 size) {
    _placement.AnchorMin = _placement.AnchorMax = Anchor::TopLeft;
    _placement.SizeDelta = size;
    // Turns the downward Y round and moves from the corner to the pivot. A corner at (10, 20) with
    // size (100, 40) and a centred pivot gives (10, -60) + (50, 20) = (60, -40), so the top edge
    // lies 20 below the parent's.
    _placement.Position = Vector2(topLeft.x, -topLeft.y - size.y) + size * _placement.Pivot;
}

void RectTransform::MarkLayout() {
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    RectTransform& root = LayoutRoot();
    // The flag keeps a root from being queued again before LayOut has cleared it.
    if (!std::exchange(root._awaitsLayout, true)) {
        Canvases::Current().AwaitLayout(root);
    }
}

void RectTransform::RebuildLayout() {
    MarkLayout();
    Canvases::Current().UpdateLayout();
}

void RectTransform::OnEnable() {
    ListenWhileEnabled(Owner().ChildrenChanged, [this] { MarkChildren(); });
    MarkChildren();
    // The rectangle may have been added to a child that its parent has already looked at.
    if (RectTransform* parent = Parent()) {
        parent->_areChildrenStale = true;
    }
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = Parent();
    return parent != nullptr ? parent->Size() : Appearance::OfScreen().Size;
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    const Vector2 frame = _placement.IsOnScreen ? Appearance::OfScreen().Size : parentSize;
    // With both anchors at one point the span is 0 and SizeDelta is the whole size. With anchors
    // at 0 and 1, a parent of 400 and a SizeDelta of -30 give 370.
    return frame * (_placement.AnchorMax - _placement.AnchorMin) + _placement.SizeDelta;
}

Vector2 RectTransform::PivotIn(Vector2 parentSize) const {
    return parentSize * glm::mix(_placement.AnchorMin, _placement.AnchorMax, _placement.Pivot) + _placement.Position;
}

// Climbs for as long as the parent has an element that places its children, since a new size here
// may move the siblings there. A pinned rectangle is ignored by such groups and is its own root.
RectTransform& RectTransform::LayoutRoot() {
    RectTransform* parent = _isPinned ? nullptr : Parent();
    const bool isPlaced = parent != nullptr && std::ranges::any_of(parent->_elements, &Element::PlacesChildren);
    return isPlaced ? parent->LayoutRoot() : *this;
}

void RectTransform::LayOut(Vector2 parentSize) {
    // Cleared first, so that a mark made during this pass queues the rectangle again.
    _awaitsLayout = false;
    const Vector2 before = _placement.SizeDelta;
    if (_placement.FitsWidth) {
        _placement.SizeDelta.x = PreferredWidth();
    }
    if (_placement.FitsHeight) {
        // Height comes after width, because wrapped content needs its final width to tell its
        // height.
        _placement.SizeDelta.y = PreferredHeight(SizeIn(parentSize).x);
    }
    const Vector2 size = SizeIn(parentSize);
    for (Element* element : _elements) {
        // Children get their places here, before their own LayOut reads them below.
        element->Arrange(size);
    }
    for (RectTransform* child : Children()) {
        child->LayOut(size);
    }
    if (before != _placement.SizeDelta) {
        Refitted.Raise();
    }
}

void RectTransform::MarkChildren() {
    _areChildrenStale = true;
    MarkLayout();
}

} // namespace Engine
