/*
 * Drives the scale, alpha and height of scene objects with tweens, some looped and some run once.
 * The flash and the soar follow the enabling of their component, while the others wait for a start
 * call. A looped tween has no end of its own, so each class that starts one also ends it, by a
 * stored handle or by killing the tweens of what it animates.
 */
#include "Zelt/Animations/Animations.h"

#include "Engine/Drawing/WorldSprite.h"
#include "Engine/Interface/Graphics.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"
#include "Zelt/Common/Extensions/Extension.h"

namespace Zelt::Animations {

using Engine::Ease;
using Engine::Tween;

void Common::GroupAnimation::StartAnimation() {
    for (IAnimation* member : _collection) {
        member->StartAnimation();
    }
}

void Common::GroupAnimation::StopAnimation() {
    for (IAnimation* member : _collection) {
        member->StopAnimation();
    }
}

void AdvancedScaleAnimation::StartAnimation() {
    // Ends an earlier pulse and resets the scale, so that a second start does not run two loops on
    // one object.
    StopAnimation();
    // With a Time of 0.25 the legs take 0.25 up, 0.5 down and 0.25 back to 1, so each round ends
    // at the scale where the next begins.
    Play(Tween::Scale(Owner(), _setup.UpperBound, _setup.Time)
             .Then(Tween::Scale(Owner(), _setup.LowerBound, 2 * _setup.Time).Eased(Ease::InOutQuad))
             .Then(Tween::Scale(Owner(), 1, _setup.Time).Eased(Ease::InQuad))
             .Looped());
}

void AdvancedScaleAnimation::StopAnimation() {
    Owner().KillTweens();
    Owner().SetLocalScale({1, 1, 1});
}

void FadeAnimation::StartAnimation() {
    _fade.Stop();
    // Comes before the switch, so that the sprite does not appear at its old alpha.
    _setup.Renderer.SetAlpha(0);
    Switch(true);
    _fade = Play(FadeTo(1));
}

void FadeAnimation::StopAnimation() {
    if (Owner().IsActive()) {
        _fade.Stop();
        // The object is switched off only once the fade has completed, or the sprite would vanish
        // at once.
        _fade = Play(FadeTo(0).OnComplete([this] { Switch(false); }));
    }
}

Tween FadeAnimation::FadeTo(float alpha) const {
    using Engine::WorldSprite;
    return Tween::To(_setup.Renderer, &WorldSprite::Alpha, &WorldSprite::SetAlpha, alpha, _setup.FadeTime);
}

void FadeAnimation::Switch(bool isActive) const {
    if (!_setup.IsAlwaysActive) {
        Owner().SetActive(isActive);
    }
}

void FlashAnimation::OnEnable() {
    using Engine::CanvasGroup;
    const auto fadeTo = [this](float alpha) {
        return Tween::To(_setup.CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, _setup.FadeTime);
    };
    _setup.CanvasGroup.SetAlpha(0);
    Play(fadeTo(1).Eased(Ease::InQuad).Then(fadeTo(0)).Looped());
}

void FlashAnimation::OnDisable() {
    _setup.CanvasGroup.KillTweens();
}

void SoarAnimation::OnCreate() {
    // Taken once and not on each enabling, so that the resting height stays the same however often
    // the component is toggled.
    _startY = Owner().Position().y;
}

void SoarAnimation::OnEnable() {
    const auto moveTo = [this](float y) {
        const auto get = [](const Engine::Object& object) { return object.Position().y; };
        const auto set = [](Engine::Object& object, float value) { Zelt::Common::Extensions::SetY(object, value); };
        return Tween::To(Owner(), get, set, y, _movementTime);
    };
    _loop = Play(moveTo(_startY - 1).Then(moveTo(_startY)).Eased(Ease::InOutQuad).Looped());
}

void SoarAnimation::OnDisable() {
    _loop.Stop();
    Zelt::Common::Extensions::SetY(Owner(), _startY);
}

void ZoomAnimation::StartAnimation() {
    Play(Tween::Scale(_setup.Target, _setup.TargetZoom, _setup.Time));
}

void ZoomAnimation::OnDisable() {
    _setup.Target.KillTweens();
}

} // namespace Zelt::Animations
