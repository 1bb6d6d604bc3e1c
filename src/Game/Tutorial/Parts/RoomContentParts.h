#pragma once

#include "Game/Tutorial/Common/FirstPurchases.h"
#include "Game/Tutorial/Parts/Step.h"

namespace Engine {
class Button;
class ScrollView;
class Toggle;
} // namespace Engine
namespace Game::Tutorial {
class Hand;
}

namespace Game::Tutorial::Parts {

/// A step about a room's first service place or content, which is skipped once that has been bought. The room window
/// must be showing that room from Init to the end.
class RoomContentPart : public Step {
public:
    struct Setup {
        const GameWorld::Rooms::Common::Room& Room;
        Engine::ScrollView& ScrollRoomContent;
        Tutorial::Hand& Hand;
        const Engine::Button& UpgradeButton;
        Common::ContentType ContentType;
    };
    explicit RoomContentPart(Setup setup) : _setup(setup) {}

    bool IsCompleted() const final;

protected:
    const Setup& Scene() const { return _setup; }
    Improved::ImprovedState& Target() const { return FirstItem(_setup.Room, _setup.ContentType); }

private:
    Setup _setup;
};

/// Points at the item in the list until it is selected. It leaves the upgrade button hidden and the list unable to
/// scroll, for a BuyRoomContentPart to undo.
class SelectRoomContentPart final : public RoomContentPart {
public:
    using RoomContentPart::RoomContentPart;

    /// Unlocks the item and stops the scrolling, even if the step is then skipped.
    void Init(Core::GameInfo& gameInfo) override;

private:
    void Begin() override;
    void TidyUp() override;

    Engine::Toggle* _targetRoomContentItem = nullptr;
};

/// Sees to the money, and points at the upgrade button until the item has been bought.
class BuyRoomContentPart final : public RoomContentPart {
public:
    using RoomContentPart::RoomContentPart;

    void Init(Core::GameInfo& gameInfo) override;

private:
    void Begin() override;
    void TidyUp() override;

    Zelt::Common::Currency::ICurrency<double>* _money = nullptr;
};

} // namespace Game::Tutorial::Parts
