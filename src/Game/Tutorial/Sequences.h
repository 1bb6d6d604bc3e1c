#pragma once

#include "Game/Tutorial/Common/FirstPurchases.h"
#include "Game/Tutorial/Common/PartTutorial.h"

namespace Zelt::UI::Windows {
class Window;
}

// The sequences that lead to a goal. Each is skipped as a whole once that has been reached, which is what lets an
// interrupted tutorial start again from the top.
namespace Game::Tutorial::Sequences {

/// Until the room is open. It starts by seeing to the money.
class BuyRoom final : public Common::SequenceTutorial {
public:
    struct Setup {
        const GameWorld::Rooms::Common::Room& Room;
        std::vector<Common::PartTutorial*> Parts;
    };
    explicit BuyRoom(Setup setup) : SequenceTutorial(std::move(setup.Parts)), _room(setup.Room) {}

    bool IsCompleted() const override;
    void StartTutorial() override;

private:
    const GameWorld::Rooms::Common::Room& _room;
};

/// Until the room window is open or opening, or is no longer needed because the first item has been bought.
class OpenRoomWindow final : public Common::SequenceTutorial {
public:
    struct Setup {
        const Zelt::UI::Windows::Window& Window;
        const GameWorld::Rooms::Common::Room& Room;
        Common::ContentType ContentType;
        std::vector<Common::PartTutorial*> Parts;
    };
    explicit OpenRoomWindow(Setup setup)
        : SequenceTutorial(std::move(setup.Parts)),
          _window(setup.Window),
          _room(setup.Room),
          _contentType(setup.ContentType) {}

    bool IsCompleted() const override;

private:
    const Zelt::UI::Windows::Window& _window;
    const GameWorld::Rooms::Common::Room& _room;
    Common::ContentType _contentType;
};

/// Until the room's first service place, or its first content, has been bought.
class BuyFirstContentByRoom final : public Common::SequenceTutorial {
public:
    struct Setup {
        const GameWorld::Rooms::Common::Room& Room;
        Common::ContentType ContentType;
        std::vector<Common::PartTutorial*> Parts;
    };
    explicit BuyFirstContentByRoom(Setup setup)
        : SequenceTutorial(std::move(setup.Parts)), _room(setup.Room), _contentType(setup.ContentType) {}

    bool IsCompleted() const override;

private:
    const GameWorld::Rooms::Common::Room& _room;
    Common::ContentType _contentType;
};

} // namespace Game::Tutorial::Sequences
