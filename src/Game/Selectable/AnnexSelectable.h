#pragma once

#include "Game/Improved/ImprovedSelection.h"

namespace Game::CameraControl {
class CameraMovement;
}
namespace Zelt::UI::Windows {
class Window;
}

namespace Game::Selectable {

/// The office or the yard. A tap opens its window; and however that is opened, the camera flies here until it closes.
class AnnexSelectable final : public Improved::ImprovedContentSelectable {
public:
    struct Setup {
        std::vector<const Zelt::Common::ISelectable*> SelectableCollection;
        Zelt::UI::Windows::Window& Window;
        CameraControl::CameraMovement& CameraMovement;
        const CameraControl::CameraTargetPoint& CameraTargetPoint;
    };
    explicit AnnexSelectable(Setup setup)
        : ImprovedContentSelectable(std::move(setup.SelectableCollection)),
          _window(setup.Window),
          _cameraMovement(setup.CameraMovement),
          _cameraTargetPoint(setup.CameraTargetPoint) {}

    void Select() override;

private:
    void OnCreate() override;
    void OnOpening();

    Zelt::UI::Windows::Window& _window;
    CameraControl::CameraMovement& _cameraMovement;
    const CameraControl::CameraTargetPoint& _cameraTargetPoint;
    Engine::Subscription _untilClosing;
};

using ManagersRoomSelectable = AnnexSelectable;
using DeliveryCarRoomSelectable = AnnexSelectable;

} // namespace Game::Selectable
