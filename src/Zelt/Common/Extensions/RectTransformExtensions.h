#pragma once

#include "Engine/Interface/RectTransform.h"

namespace Zelt::Common::Extensions {

/// For a graphic or a world sprite.
template <class Tinted>
void SetAlpha(Tinted& target, float alpha) {
    target.SetAlpha(alpha);
}

void SetDefaultScale(Engine::RectTransform& rect);
void SetPivotAndAnchors(Engine::RectTransform& rect, Engine::Vector2 point);

Engine::Vector2 GetSize(const Engine::RectTransform& rect);
float GetWidth(const Engine::RectTransform& rect);
float GetHeight(const Engine::RectTransform& rect);

// These resize about the pivot, whatever the anchors.
void SetSize(Engine::RectTransform& rect, Engine::Vector2 size);
void SetWidth(Engine::RectTransform& rect, float width);
void SetHeight(Engine::RectTransform& rect, float height);

// These put one edge that far inside its anchor.
void SetLeft(Engine::RectTransform& rect, float left);
void SetRight(Engine::RectTransform& rect, float right);
void SetTop(Engine::RectTransform& rect, float top);
void SetBottom(Engine::RectTransform& rect, float bottom);

// These replace one coordinate of the anchored position.
void SetPosX(Engine::RectTransform& rect, float x);
void SetAnchoredY(Engine::RectTransform& rect, float y);

// These put the pivot or a corner at a position that is measured from the parent's pivot.
void SetPositionOfPivot(Engine::RectTransform& rect, Engine::Vector2 position);
void SetLeftBottomPosition(Engine::RectTransform& rect, Engine::Vector2 position);
void SetLeftTopPosition(Engine::RectTransform& rect, Engine::Vector2 position);
void SetRightBottomPosition(Engine::RectTransform& rect, Engine::Vector2 position);
void SetRightTopPosition(Engine::RectTransform& rect, Engine::Vector2 position);

} // namespace Zelt::Common::Extensions
