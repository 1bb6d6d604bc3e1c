/*
 * Holds the single actions behind the instant steps. InstantPart calls Apply and finishes in the
 * same call, so the next step can begin as soon as an action returns.
 */
#include "Game/Tutorial/Parts/InstantParts.h"

#include "Engine/Interface/ScrollView.h"
#include "Engine/Scene/Object.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Zelt/Switches/State.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::Tutorial::Parts {

void SetActiveObject::Apply() const {
    GameObject.SetActive(IsActive);
}

void SetInteractable::Apply() const {
    Button.SetInteractable(Interactable);
}

void SetActiveButtons::Apply() const {
    for (Engine::Button* button : Parent.FindAll<Engine::Button>()) {
        button->SetInteractable(IsActive);
    }
}

void LockRoomContent::Apply() const {
    for (Engine::Toggle* toggle : ScrollRoomContent.Owner().FindAll<Engine::Toggle>()) {
        // Toggles that are hidden now keep their state, even if they are shown later.
        if (toggle->Owner().IsActiveInHierarchy()) {
            toggle->SetInteractable(!IsLocked);
        }
    }
}

void SetScrolling::Apply() const {
    ScrollRect.SetVertical(IsActive);
}

void LockWindow::Apply() const {
    Window.IsLocked = IsLocked;
}

void CloseWindow::Apply() const {
    // The step does not wait for the window to be gone; a WaitClosedWindowPart after it can do
    // that.
    Window.Close();
}

void SetSwitches::Apply() const {
    for (const auto& [target, isOn] : Switches) {
        target.SetState(isOn);
    }
}

void SelectRoom::Apply() const {
    Selectable.Select();
}

} // namespace Game::Tutorial::Parts
