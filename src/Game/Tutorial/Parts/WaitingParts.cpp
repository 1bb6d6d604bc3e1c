/*
 * Holds the steps that start something and finish later, when a tween completes or an awaited
 * event comes. What a Begin shows or sets moving for the player's click, the matching TidyUp puts
 * away. The window steps are skipped if the window is already in the awaited state, as they would
 * otherwise wait for its next change.
 */
#include "Game/Tutorial/Parts/WaitingParts.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"
#include "Game/CameraControl/CameraControl.h"
#include "Game/Tutorial/Hand.h"
#include "Zelt/Common/Extensions/Extension.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::Tutorial::Parts {

using Engine::Tween;
using Zelt::UI::Windows::StateWindow;

namespace {

constexpr float FlightSeconds = 0.5F;
constexpr Engine::Vector2 Beckoning{0, -50};
constexpr float BeckoningSeconds = 0.4F;

} // namespace

void CameraMovementPart::Begin() {
    using Engine::Camera;
    const auto& [camera, point] = _setup;
    // The camera keeps its own height and moves only in x and z.
    const Engine::Vector3 destination = Zelt::Common::Extensions::SetY(point.Position(), camera.Owner().Position().y);
    Play(Tween::Move(camera.Owner(), destination, FlightSeconds)
             .With(Tween::To(camera, &Camera::Size, &Camera::SetSize, static_cast<float>(point.Size), FlightSeconds))
             .OnComplete([this] { FinishTutorial(); }));
}

void ScrollContentPart::Begin() {
    using Engine::RectTransform;
    Play(Tween::To(_setup.Content, &RectTransform::AnchoredY, &RectTransform::SetAnchoredY, _setup.TargetPosition,
                   _setup.TimeAction)
             .OnComplete([this] { FinishTutorial(); }));
}

void ClickButtonPart::Begin() {
    _setup.Hand.PointAt(_setup.Button.Owner());
    _setup.Hand.PlayAnimation();
    // Must follow PointAt, which finds the spot on the button; StayParent then keeps that spot
    // under the hand's own parent. The pulse goes on through the move.
    if (_setup.IsStayInParent) {
        _setup.Hand.StayParent();
    }
    FinishOn(_setup.Button.Clicked);
}

void ClickButtonPart::TidyUp() {
    _setup.Hand.ReturnToParent();
}

void ClickOnAreaPart::Begin() {
    _setup.Panel.SetActive(true);
    Play(ToAndFro(_setup.Hand, Beckoning, BeckoningSeconds));
    FinishOn(_setup.Button.Clicked);
}

void ClickOnAreaPart::TidyUp() {
    // The swing loops without end, so it has to be stopped here.
    _setup.Hand.KillTweens();
    _setup.Panel.SetActive(false);
}

bool WaitOpenWindowPart::IsCompleted() const {
    return _window.State() == StateWindow::Open;
}

void WaitOpenWindowPart::Begin() {
    FinishOn(_window.Opened);
}

bool WaitClosedWindowPart::IsCompleted() const {
    return _window.State() == StateWindow::Close;
}

void WaitClosedWindowPart::Begin() {
    FinishOn(_window.Closed);
}

void BigDialogPart::Begin() {
    // Subscribed before Show, so that no end of the dialog can be missed.
    FinishOn(_setup.BigDialog.Ended);
    _setup.BigDialog.Show(_setup.DialogData);
}

} // namespace Game::Tutorial::Parts
