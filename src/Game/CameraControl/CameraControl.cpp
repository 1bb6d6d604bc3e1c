/*
 * Flies the camera between the place where the player left it and a target point, and sets its
 * place at the start. A flight out normally remembers the current view first, which also turns
 * touch control off; the flight back turns it on again when it completes. Both flights come from
 * FlightTo, so a new one replaces whichever is running.
 */
#include "Game/CameraControl/CameraControl.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"
#include "Engine/World/TouchCamera.h"
#include "Zelt/Common/Extensions/Extension.h"

namespace Game::CameraControl {

using Engine::Camera;
using Engine::Tween;

Engine::Vector3 CameraTargetPoint::Position() const {
    return Owner().Position();
}

void CameraTargetPoint::Place(Engine::Vector3 position, int size) {
    Size = size;
    Owner().SetPosition(position);
    Moved.Raise();
}

void CameraMovement::RememberCurrentPosition() {
    _touchCamera.SetEnabled(false);
    // A return that is cut short halfway keeps the old goal: on the way back to A, A stays
    // remembered and not the spot reached so far.
    if (_flyingBack.IsRunning()) {
        _flyingBack.Stop();
        return;
    }
    _rememberCameraSize = _camera.Size();
    _rememberCameraPosition = _camera.Owner().Position();
}

void CameraMovement::MoveToTarget(const CameraTargetPoint& targetPoint, bool rememberPosition) {
    if (rememberPosition) {
        RememberCurrentPosition();
    }
    const Engine::Vector3 destination = Zelt::Common::Extensions::SetY(targetPoint.Position(), _cameraPositionY);
    _flyingOut = Play(FlightTo(destination, static_cast<float>(targetPoint.Size)));
    // Passes false, since a moved point must not overwrite the remembered view with the one at the
    // target.
    _followingTarget = targetPoint.Moved.Subscribe([this, &targetPoint] { MoveToTarget(targetPoint, false); });
}

void CameraMovement::ReturnToRememberedPosition() {
    // Ends the following first, or a point that moves during the return would call the camera out
    // again.
    _followingTarget.Reset();
    const auto release = [this] { _touchCamera.SetEnabled(true); };
    _flyingBack = Play(FlightTo(_rememberCameraPosition, _rememberCameraSize).OnComplete(release));
}

void CameraMovement::OnCreate() {
    _rememberCameraSize = _camera.Size();
    _rememberCameraPosition = _camera.Owner().Position();
    _cameraPositionY = _rememberCameraPosition.y;
}

Tween CameraMovement::FlightTo(Engine::Vector3 position, float size) {
    // Both are stopped, so that two tweens never pull the same camera in different directions.
    _flyingOut.Stop();
    _flyingBack.Stop();
    return Tween::To(_camera, &Camera::Size, &Camera::SetSize, size, MoveToTargetTime)
        .With(Tween::Move(_camera.Owner(), position, MoveToTargetTime));
}

void CameraStartPosition::Init() {
    _setup.TouchCamera.SetZoomRange(_setup.CameraSize.y, _setup.CameraSize.z);
    _setup.Camera.SetSize(_setup.CameraSize.x);
    _setup.Camera.Owner().SetPosition(_setup.Position);
}

} // namespace Game::CameraControl
