#pragma once

#include "Game/Tutorial/Dialog/BigDialog.h"
#include "Game/Tutorial/Parts/Step.h"

namespace Engine {
class Camera;
}
namespace Game::CameraControl {
class CameraTargetPoint;
}
namespace Game::Tutorial {
class Hand;
}
namespace Zelt::UI::Windows {
class Window;
}

// The steps that wait for a movement, for a window or for the player.
namespace Game::Tutorial::Parts {

/// Flies the camera to a point.
class CameraMovementPart final : public Step {
public:
    struct Setup {
        Engine::Camera& Camera;
        const CameraControl::CameraTargetPoint& TargetPoint;
    };
    explicit CameraMovementPart(Setup setup) : _setup(setup) {}

private:
    void Begin() override;

    Setup _setup;
};

/// Scrolls a list's content to an anchored height.
class ScrollContentPart final : public Step {
public:
    struct Setup {
        Engine::RectTransform& Content;
        float TargetPosition = 0;
        /// In seconds.
        float TimeAction = 0;
    };
    explicit ScrollContentPart(Setup setup) : _setup(setup) {}

private:
    void Begin() override;

    Setup _setup;
};

/// Points at a button until it is clicked.
class ClickButtonPart final : public Step {
public:
    struct Setup {
        const Engine::Button& Button;
        Tutorial::Hand& Hand;
        /// The hand only takes the button's place, and does not move with it.
        bool IsStayInParent = false;
    };
    explicit ClickButtonPart(Setup setup) : _setup(setup) {}

private:
    void Begin() override;
    void TidyUp() override;

    Setup _setup;
};

/// Shows a panel, which has a hand of its own, until the button on it is clicked.
class ClickOnAreaPart final : public Step {
public:
    struct Setup {
        Engine::Object& Panel;
        const Engine::Button& Button;
        Engine::RectTransform& Hand;
    };
    explicit ClickOnAreaPart(Setup setup) : _setup(setup) {}

private:
    void Begin() override;
    void TidyUp() override;

    Setup _setup;
};

class WaitOpenWindowPart final : public Step {
public:
    struct Setup {
        const Zelt::UI::Windows::Window& Window;
    };
    explicit WaitOpenWindowPart(Setup setup) : _window(setup.Window) {}

    bool IsCompleted() const override;

private:
    void Begin() override;

    const Zelt::UI::Windows::Window& _window;
};

class WaitClosedWindowPart final : public Step {
public:
    using Setup = WaitOpenWindowPart::Setup;
    explicit WaitClosedWindowPart(Setup setup) : _window(setup.Window) {}

    bool IsCompleted() const override;

private:
    void Begin() override;

    const Zelt::UI::Windows::Window& _window;
};

/// Shows texts until the player has read them.
class BigDialogPart final : public Step {
public:
    struct Setup {
        Dialog::BigDialog& BigDialog;
        Dialog::BigDialogData DialogData;
    };
    explicit BigDialogPart(Setup setup) : _setup(std::move(setup)) {}

private:
    void Begin() override;

    Setup _setup;
};

} // namespace Game::Tutorial::Parts
