/*
 * Judges each goal by the live state of the room and its window, not by the steps already shown,
 * so an answer can turn true at any moment, whatever the player did to get there.
 */
#include "Game/Tutorial/Sequences.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Rooms/Room.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::Tutorial::Sequences {

bool BuyRoom::IsCompleted() const {
    return _room.State().IsOpen();
}

void BuyRoom::StartTutorial() {
    // Topped up before the base class starts the sequence, so the money is there by the first
    // step.
    Common::TopUpFor(_room.State().Improvement, GameInfo().World().Currency.Money);
    SequenceTutorial::StartTutorial();
}

bool OpenRoomWindow::IsCompleted() const {
    using Zelt::UI::Windows::StateWindow;
    // A window that is still opening counts as well. Once the first item is open, a closed window
    // no longer matters.
    return FirstItem(_room, _contentType).IsOpen() || _window.State() == StateWindow::Opening ||
           _window.State() == StateWindow::Open;
}

bool BuyFirstContentByRoom::IsCompleted() const {
    return FirstItem(_room, _contentType).IsOpen();
}

} // namespace Game::Tutorial::Sequences
