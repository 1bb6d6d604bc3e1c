/*
 * Resizes and places interface rectangles through their offsets, anchors and local position. The
 * size setters all end in SetSize, which works from the difference to the current size, and the
 * corner setters in SetCornerPosition, which turns a corner's place into the pivot's. The edge
 * setters change one offset and keep the opposite one, so they resize the rectangle as well.
 */
#include "Zelt/Common/Extensions/RectTransformExtensions.h"

#include "Engine/Scene/Object.h"

namespace Zelt::Common::Extensions {

using Engine::RectTransform;
using Engine::Vector2;

namespace {

void SetCornerPosition(RectTransform& rect, Vector2 corner, Vector2 position) {
    // The local position is the pivot's, so the way from the corner to the pivot is added: with
    // size (100, 40) and pivot (0.5, 0.5), corner (0, 0) adds (50, 20) and corner (1, 1) adds
    // (-50, -20).
    rect.SetLocalPosition(position + (rect.Pivot() - corner) * rect.Size());
}

} // namespace

void SetDefaultScale(RectTransform& rect) {
    rect.Owner().SetLocalScale({1, 1, 1});
}

void SetPivotAndAnchors(RectTransform& rect, Vector2 point) {
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
}

Vector2 GetSize(const RectTransform& rect) {
    return rect.Size();
}

float GetWidth(const RectTransform& rect) {
    return rect.Size().x;
}

float GetHeight(const RectTransform& rect) {
    return rect.Size().y;
}

void SetSize(RectTransform& rect, Vector2 size) {
    // Splitting the growth by the pivot keeps the pivot still: from width 100 to 160 with pivot
    // 0.25, the left edge moves by -15 and the right one by 45.
    const Vector2 growth = size - rect.Size();
    rect.SetOffsets(rect.OffsetMin() - growth * rect.Pivot(), rect.OffsetMax() + growth * (1.0F - rect.Pivot()));
}

void SetWidth(RectTransform& rect, float width) {
    SetSize(rect, {width, GetHeight(rect)});
}

void SetHeight(RectTransform& rect, float height) {
    SetSize(rect, {GetWidth(rect), height});
}

void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

void SetRight(RectTransform& rect, float right) {
    // The upper offset grows outwards, so an inset of 10 is stored as -10.
    rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

void SetTop(RectTransform& rect, float top) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
}

void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

void SetPosX(RectTransform& rect, float x) {
    rect.SetAnchoredX(x);
}

void SetAnchoredY(RectTransform& rect, float y) {
    rect.SetAnchoredY(y);
}

void SetPositionOfPivot(RectTransform& rect, Vector2 position) {
    rect.SetLocalPosition(position);
}

void SetLeftBottomPosition(RectTransform& rect, Vector2 position) {
    SetCornerPosition(rect, Engine::Anchor::BottomLeft, position);
}

void SetLeftTopPosition(RectTransform& rect, Vector2 position) {
    SetCornerPosition(rect, Engine::Anchor::TopLeft, position);
}

void SetRightBottomPosition(RectTransform& rect, Vector2 position) {
    SetCornerPosition(rect, Engine::Anchor::BottomRight, position);
}

void SetRightTopPosition(RectTransform& rect, Vector2 position) {
    SetCornerPosition(rect, Engine::Anchor::TopRight, position);
}

} // namespace Zelt::Common::Extensions
