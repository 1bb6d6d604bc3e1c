#include "Game/Selectable/AnnexSelectable.h"

#include "Game/CameraControl/CameraControl.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::Selectable {

void AnnexSelectable::Select() {
    if (_window.State() == Zelt::UI::Windows::StateWindow::Close) {
        _window.Open();
    }
}

void AnnexSelectable::OnCreate() {
    ListenForLife(_window.Opening, [this] { OnOpening(); });
    ImprovedContentSelectable::OnCreate();
}

void AnnexSelectable::OnOpening() {
    // Opened again while it is open, it must not take its own camera point for the place to return to.
    _cameraMovement.MoveToTarget(_cameraTargetPoint, !_untilClosing.IsListening());
    _untilClosing = _window.Closing.Subscribe([this] {
        _untilClosing.Reset();
        _cameraMovement.ReturnToRememberedPosition();
    });
}

} // namespace Game::Selectable
