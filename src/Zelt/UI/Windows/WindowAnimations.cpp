/*
 * Shows and hides windows by tweening transparency, scale or position. The fading classes build a
 * leading and an accompanying tween and hand them to Run, which cancels the previous pair, blocks
 * input and reports the end of the leading one. On opening, Appear then activates the object; on
 * closing, VanishThen deactivates it before the caller hears of the end.
 */
#include "Zelt/UI/Windows/WindowAnimations.h"

#include "Engine/Interface/Graphics.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"

namespace Zelt::UI::Windows::Animations {

using Engine::Ease;
using Engine::Tween;

namespace {

constexpr float EmergenceSeconds = 0.275F;
constexpr float FadeSeconds = 0.2F;
constexpr float SmallScale = 0.5F;
constexpr float OvershootScale = 1.05F;
constexpr float GrowSeconds = 0.15F;
// Growing and settling take 0.195 seconds together, just under the 0.2 of the fade beside them.
// The scale leads, so input is released and the callback runs at 0.195.
constexpr float SettleSeconds = 0.045F;

} // namespace

void InstantWindowAnimation::Open(std::function<void()> callback) {
    Owner().SetActive(true);
    // Runs before Open returns, so the caller must be ready for its callback during the call.
    callback();
}

void InstantWindowAnimation::Close(std::function<void()> callback) {
    Owner().SetActive(false);
    callback();
}

Tween WindowFade::FadeTo(float alpha, float seconds) const {
    return Tween::To(_setup.CanvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, seconds);
}

void WindowFade::SetAlpha(float alpha) const {
    _setup.CanvasGroup.SetAlpha(alpha);
}

void WindowFade::Run(Tween leading, Tween alongside, std::function<void()> callback) {
    // The stopped run never reaches its own unblock, so the panel stays active until the new run
    // ends.
    _running.Stop();
    _setup.BlockPanel.SetActive(true);
    const auto unblock = [this] { _setup.BlockPanel.SetActive(false); };
    // Input is released before the callback, which may start another run and block it again.
    _running = Play(std::move(alongside).With(std::move(leading).OnComplete(unblock).OnComplete(std::move(callback))));
}

void WindowFade::Appear() {
    SetAlpha(0);
    Owner().SetActive(true);
}

std::function<void()> WindowFade::VanishThen(std::function<void()> callback) const {
    return [this, callback = std::move(callback)] {
        // Comes first, so that a callback which opens the window again is not undone by it.
        Owner().SetActive(false);
        callback();
    };
}

// Opening starts its tween before it activates the object, so that a Close from one of the hooks is the later call.

void EmergenceWindowAnimation::Open(std::function<void()> callback) {
    Run(FadeTo(1, EmergenceSeconds), Tween::Wait(0), std::move(callback));
    Appear();
}

void EmergenceWindowAnimation::Close(std::function<void()> callback) {
    Run(FadeTo(0, EmergenceSeconds), Tween::Wait(0), VanishThen(std::move(callback)));
}

void CenteredWindowAnimation::Open(std::function<void()> callback) {
    _mainPanel.SetLocalScale({SmallScale, SmallScale, 0});
    Run(Tween::Scale(_mainPanel, OvershootScale, GrowSeconds).Then(Tween::Scale(_mainPanel, 1, SettleSeconds)),
        FadeTo(1, FadeSeconds), std::move(callback));
    Appear();
}

void CenteredWindowAnimation::Close(std::function<void()> callback) {
    // The opening in reverse: a short swell to 1.05, then a shrink to half size.
    Run(Tween::Scale(_mainPanel, OvershootScale, SettleSeconds).Then(Tween::Scale(_mainPanel, SmallScale, GrowSeconds)),
        FadeTo(0, FadeSeconds), VanishThen(std::move(callback)));
}

void RetractableWindowAnimation::Open(std::function<void()> callback) {
    _mainPanel.SetAnchoredX(0);
    // Starts fully retracted, whatever share an interrupted run left behind.
    SetShare(0);
    Run(SlideTo(1), FadeTo(1, _animationTime), std::move(callback));
    Appear();
}

void RetractableWindowAnimation::Close(std::function<void()> callback) {
    Run(SlideTo(0).Eased(Ease::InQuad), FadeTo(0, _animationTime).Eased(Ease::InQuad), VanishThen(std::move(callback)));
}

void RetractableWindowAnimation::OnCreate() {
    // A new height would leave the old offset wrong, so the same share is applied to the new size.
    ListenForLife(_mainPanel.Refitted, [this] { SetShare(_share); });
}

Tween RetractableWindowAnimation::SlideTo(float share) {
    return Tween::To(*this, &RetractableWindowAnimation::Share, &RetractableWindowAnimation::SetShare, share,
                     _animationTime);
}

void RetractableWindowAnimation::SetShare(float share) {
    _share = share;
    // With a height of 400, a share of 0.5 puts the panel at 200 and a share of 1 at 400.
    _mainPanel.SetAnchoredY(share * _mainPanel.Size().y);
}

void HidingAnimation::FadeFrom(float alpha) {
    // Jumps to the starting value first. Hide passes 1 and fades to 0; Show passes 0 and fades to
    // 1.
    SetAlpha(alpha);
    Run(FadeTo(1 - alpha, FadeSeconds).Eased(Ease::Linear), Tween::Wait(0), {});
}

} // namespace Zelt::UI::Windows::Animations
