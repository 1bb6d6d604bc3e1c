#pragma once

#include "Game/GameWorld/Rooms/Room.h"
#include "Zelt/Switches/State.h"

namespace Game::GameWorld::Rooms {

/// Shows a building site until the room opens. It is on while the room is open.
class RoomOpener final : public Zelt::Switches::Common::State {
public:
    struct Setup {
        const Common::Room& Room;
        Engine::Object& RoomContent;
        Engine::Object& Construction;
    };
    explicit RoomOpener(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void Apply(bool isOpen);

    Setup _setup;
};

} // namespace Game::GameWorld::Rooms
