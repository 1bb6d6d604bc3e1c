/*
 * Turns an image's setup into one quad, and lets groups and masks change the view that is handed
 * to them. Lengths in the setup are in design units and are multiplied by the view's scale here.
 */
#include "Engine/Interface/Graphics.h"

#include <algorithm>

namespace Engine {

void Image::SetFillAmount(float amount) {
    // Written so that a value that is not a number also ends up as 0.
    _fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0;
}

void Image::Draw(const Appearance& view, std::vector<Quad>& quads) const {
    if (_fillAmount == 0 || (_setup.Sprite && _setup.Sprite->empty())) {
        return;
    }
    Quad quad{.Area = _setup.Margins.Shrink(view.Area, view.Scale), .RotationDegrees = _rotation, .Tint = Color()};
    const Vector2 size = quad.Area.Size();
    const float halfSide = std::min(size.x, size.y) / 2;
    if (halfSide <= 0) {
        return;
    }
    if (_setup.Sprite) {
        quad.Picture = &*_setup.Sprite;
        quad.Area = {quad.Area.Center() - halfSide, quad.Area.Center() + halfSide};
    }
    // No radius exceeds half the shorter side: in an area of 200 by 60, Round becomes 30.
    quad.CornerRadii = glm::min(_setup.Corners * view.Scale.x, Vector4(halfSide));
    quad.RimWidth = _setup.RimWidth * view.Scale.x;
    quad.Softness = _setup.Softness * view.Scale.x;

    Appearance shown = view;
    if (_setup.Fill == FillMethod::Radial) {
        quad.RadialFill = _fillAmount;
    } else if (_fillAmount < 1) {
        // A bar keeps its round end for as long as there is room for it; the rest is cut off.
        const float end = quad.Area.Min.x + quad.Area.Size().x * _fillAmount;
        if (!_setup.Sprite) {
            // With an area 200 wide and radii of 30, a fill of 0.5 ends the quad at 100. A fill of
            // 0.1 keeps it 60 wide, and the clip cuts it at 20.
            quad.Area.Max.x = std::max(end, quad.Area.Min.x + quad.CornerRadii[0] + quad.CornerRadii[1]);
        }
        shown.Clip = view.Clip.value_or(quad.Area);
        shown.Clip->Max.x = std::min(shown.Clip->Max.x, end);
    }
    shown.Paint(quad, quads);
}

void CanvasGroup::Affect(Appearance& view) const {
    view.Alpha *= _alpha;
}

void RectMask::Affect(Appearance& view) const {
    const Box2 own = _padding.Shrink(view.Area, view.Scale);
    // Masks narrow each other: 0 to 100 within 50 to 300 leaves 50 to 100. Areas that do not meet
    // leave a Min above the Max.
    const Box2 outer = view.Clip.value_or(own);
    view.Clip = Box2{glm::max(own.Min, outer.Min), glm::min(own.Max, outer.Max)};
}

} // namespace Engine
