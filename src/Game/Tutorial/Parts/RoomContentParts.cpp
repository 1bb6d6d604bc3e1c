/*
 * Leads the player through a first purchase in two steps: selecting the item in the room's list,
 * then buying it with the upgrade button. The first step hides that button and stops the list from
 * scrolling; the second shows the button, and turns scrolling back on in its TidyUp.
 */
#include "Game/Tutorial/Parts/RoomContentParts.h"

#include "Engine/Interface/ScrollView.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Tutorial/Hand.h"
#include "Game/UI/Windows/Room/RoomContentDisplay.h"

namespace Game::Tutorial::Parts {

namespace {

constexpr Engine::Vector2 Stroke{100, 0};
constexpr float StrokeSeconds = 0.6F;

} // namespace

bool RoomContentPart::IsCompleted() const {
    return Target().IsOpen();
}

void SelectRoomContentPart::Init(Core::GameInfo& /*gameInfo*/) {
    for (auto* item : Scene().ScrollRoomContent.Owner().FindAll<UI::Windows::Room::RoomContentItem>()) {
        // Compares addresses, so the list item must refer to the very state object that the room
        // holds.
        if (item->Owner().IsActiveInHierarchy() && item->ImprovedState() == &Target()) {
            _targetRoomContentItem = &item->Toggle();
            _targetRoomContentItem->SetInteractable(true);
            break;
        }
    }
    Scene().ScrollRoomContent.SetVertical(false);
}

void SelectRoomContentPart::Begin() {
    // Checked here and not in Init, because an item already bought is skipped and need not be in
    // the list.
    if (_targetRoomContentItem == nullptr) {
        throw Engine::Error("The tutorial points at {}, which the room window does not show", Target().Config.Name);
    }
    Scene().UpgradeButton.Owner().SetActive(false);
    Scene().Hand.PointAt(_targetRoomContentItem->Owner());
    Scene().Hand.ScaleAnim();
    FinishOnTrue(_targetRoomContentItem->ValueChanged);
}

void SelectRoomContentPart::TidyUp() {
    Scene().Hand.ReturnToParent();
}

void BuyRoomContentPart::Init(Core::GameInfo& gameInfo) {
    _money = &gameInfo.World().Currency.Money;
}

void BuyRoomContentPart::Begin() {
    Common::TopUpFor(Target(), *_money);
    Engine::Object& button = Scene().UpgradeButton.Owner();
    button.SetActive(true);
    Scene().Hand.PointAt(button);
    // PointAt has just put the hand at zero, which the stroke takes as its start, so it sweeps
    // from there to 100 and back.
    Play(ToAndFro(Scene().Hand.Rect(), Stroke, StrokeSeconds));
    FinishOn(Target().OpenChanged);
}

void BuyRoomContentPart::TidyUp() {
    Scene().Hand.ReturnToParent();
    Scene().ScrollRoomContent.SetVertical(true);
}

} // namespace Game::Tutorial::Parts
