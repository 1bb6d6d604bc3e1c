/*
 * Shows either a room's content or its construction site, following the open state of the room.
 */
#include "Game/GameWorld/Rooms/RoomOpener.h"

#include "Engine/Scene/Object.h"
#include "Game/Core/World/Rooms/RoomState.h"

namespace Game::GameWorld::Rooms {

void RoomOpener::OnCreate() {
    const auto& state = _setup.Room.State();
    ListenForLife(state.OpenChanged, [this](bool isOpen) { Apply(isOpen); });
    // The event reports changes only, so the present state is applied by hand.
    Apply(state.IsOpen());
}

void RoomOpener::Apply(bool isOpen) {
    _setup.RoomContent.SetActive(isOpen);
    _setup.Construction.SetActive(!isOpen);
    SetOn(isOpen);
}

} // namespace Game::GameWorld::Rooms
