#pragma once

#include "Game/Tutorial/Parts/Step.h"
#include "Game/Tutorial/TutorialBeginner.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine
namespace Game::Selectable {
class RoomSelectable;
}
namespace Zelt::UI::Windows {
class Window;
}

namespace Game::Tutorial::Parts {

/// A step that does one thing and is over within its start.
template <class Action>
class InstantPart final : public Step {
public:
    /// Holds the scene's values, and knows how to Apply them.
    using Setup = Action;

    explicit InstantPart(Setup setup) : _setup(std::move(setup)) {}

private:
    void Begin() override {
        _setup.Apply();
        FinishTutorial();
    }

    Setup _setup;
};

struct SetActiveObject {
    Engine::Object& GameObject;
    bool IsActive = false;

    void Apply() const;
};
using SetActiveObjectPart = InstantPart<SetActiveObject>;
using BlockPanelPart = SetActiveObjectPart;

struct SetInteractable {
    Engine::Button& Button;
    bool Interactable = false;

    void Apply() const;
};
using SetInteractableButton = InstantPart<SetInteractable>;

struct SetActiveButtons {
    const Engine::Object& Parent;
    bool IsActive = false;

    void Apply() const;
};
/// Sets whether each button under the parent is interactable, the inactive ones too.
using SetActiveButtonsPart = InstantPart<SetActiveButtons>;

struct LockRoomContent {
    const Engine::ScrollView& ScrollRoomContent;
    bool IsLocked = false;

    void Apply() const;
};
/// Locks or unlocks the toggles that the list shows at that moment.
using LockedRoomContentPart = InstantPart<LockRoomContent>;

struct SetScrolling {
    Engine::ScrollView& ScrollRect;
    bool IsActive = false;

    void Apply() const;
};
/// Turns vertical scrolling on or off.
using ScrollRectActivePart = InstantPart<SetScrolling>;

struct LockWindow {
    Zelt::UI::Windows::Window& Window;
    bool IsLocked = false;

    void Apply() const;
};
using LockedWindowPart = InstantPart<LockWindow>;

struct CloseWindow {
    Zelt::UI::Windows::Window& Window;

    void Apply() const;
};
using CloseWindowPart = InstantPart<CloseWindow>;

struct SetSwitches {
    std::vector<Common::SwitchActiveData> Switches;

    void Apply() const;
};
using SwitchGroupPart = InstantPart<SetSwitches>;

struct SelectRoom {
    Game::Selectable::RoomSelectable& Selectable;

    void Apply() const;
};
/// Does what a tap on the room would.
using SelectRoomPart = InstantPart<SelectRoom>;

} // namespace Game::Tutorial::Parts
