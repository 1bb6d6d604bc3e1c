/*
 * While enabled, answers each collection of the world with one quad, sized in metres around its
 * object's position.
 */
#include "Engine/Drawing/WorldSprite.h"

#include "Engine/Drawing/DrawList.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void WorldSprite::OnEnable() {
    ListenWhileEnabled(DrawList::Current().CollectingWorld, [this](DrawList& list) { Draw(list); });
}

void WorldSprite::Draw(DrawList& list) const {
    const Matrix& placement = Owner().WorldMatrix();
    // The lengths of the matrix columns give the scale without the rotation. The corner radius and
    // the rim follow the X scale alone.
    const Vector2 scale{glm::length(placement[0]), glm::length(placement[1])};
    const Vector2 half = _setup.Size * scale * 0.5F;
    // The quad points to the picture inside this component instead of holding a copy.
    list.AddSprite(placement[3],
                   {.Area = {-half, half},
                    .Tint = _setup.Tint,
                    .Picture = _setup.Picture.empty() ? nullptr : &_setup.Picture,
                    .CornerRadii = Vector4(_setup.CornerRadius * scale.x),
                    .RimWidth = _setup.RimWidth * scale.x,
                    .RadialFill = _setup.RadialFill},
                   _setup.Order);
}

} // namespace Engine
