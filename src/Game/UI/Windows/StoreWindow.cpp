/*
 * Fills the store list with one entry per configured room and passes on the taps. An entry raises
 * events that carry its room's state, and the window answers by going to that room or by opening
 * the window of linked visitors. Entries are made for closed rooms too, and show themselves when
 * their room opens.
 */
#include "Game/UI/Windows/StoreWindow.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Graphics.h"
#include "Game/Core/World/BuildingState.h"
#include "Game/GameWorld/Rooms/Room.h"
#include "Game/Selectable/RoomSelectable.h"

namespace Game::UI::Windows::Store {

using Core::World::Rooms::RoomState;
using Core::World::Visitors::VisitorState;

void LinkedVisitorDisplay::Init(RoomState& room, const Core::World::Visitors::VisitorStateCollection& visitors) {
    _visitors = &visitors;
    _linkedVisitorId = &room.LinkedVisitorId;
    ListenForLife(_setup.SelectButton.Clicked, [this] { Select(); });
    FollowAnew();
}

void LinkedVisitorDisplay::Select() {
    if (VisitorState* kind = LinkedKind()) {
        // The link is stored on both sides. Clearing just one would leave a kind tied to a room
        // whose slot is empty, or the reverse.
        kind->LinkedRoomId.Clear();
        _linkedVisitorId->Clear();
    } else {
        VisitorSelected.Raise(*_linkedVisitorId);
    }
}

Engine::Subscription LinkedVisitorDisplay::Follow() {
    return NowAndOn(_linkedVisitorId->BusyChanged, [this] {
        const VisitorState* kind = LinkedKind();
        _setup.EmptySwitch.SetState(kind == nullptr);
        if (kind != nullptr) {
            _setup.Icon.SetSprite(kind->Config.Icon);
            _setup.ProfitDisplay.SetValue(LinkedVisitors::LinkedBonusPercent(*kind));
        }
    });
}

VisitorState* LinkedVisitorDisplay::LinkedKind() const {
    // A null from TryGetItem counts as an empty slot, too: Follow then shows it as empty and
    // Select asks for a kind.
    return _linkedVisitorId->IsBusy() ? _visitors->TryGetItem(_linkedVisitorId->Value()) : nullptr;
}

void ShopItem::Init(RoomState& room) {
    _roomState = &room;
    _setup.LinkedVisitorDisplay.Init(room, Core::World::BuildingState::Instance().Visitors);
    ListenForLife(_setup.LinkedVisitorDisplay.VisitorSelected, [this] { VisitorSelected.Raise(*_roomState); });
    ListenForLife(_setup.SelectButton.Clicked, [this] { Selected.Raise(*_roomState); });
    _setup.Icon.SetSprite(room.Config.Icon);
    _setup.NameDisplay.SetValue(room.Config.Name);

    const auto showIfOpen = [this] {
        SetActive(_roomState->IsOpen());
        // Opening ends a preview: the entry stays visible, but no longer as a closed room.
        _setup.PreviewSwitch.SetState(false);
    };
    ListenForLife(room.OpenChanged, showIfOpen);
    showIfOpen();
}

void ShopItem::Preview() {
    SetActive(true);
    _setup.PreviewSwitch.SetState(true);
}

void StoreWindow::Init() {
    for (const auto* room : _setup.Rooms) {
        ShopItem& item = _setup.ShopItemTemplate(_setup.ParentItems, room->State().Config);
        item.Init(room->State());
        ListenForLife(item.Selected, [this](const RoomState& state) { GoTo(state); });
        ListenForLife(item.VisitorSelected, [this](RoomState& state) { _setup.LinkedVisitorsWindow.Open(state); });
        // Added after item.Init, because Openable dereferences the room state that Init sets.
        _previewItems.Add(item);
    }
}

void StoreWindow::GoTo(const RoomState& room) {
    for (Selectable::RoomSelectable* target : _setup.RoomSelectables) {
        // If no selectable matches the room, the window stays open and nothing is selected.
        if (target->CheckRoom(room.Id)) {
            Close();
            target->Select();
            return;
        }
    }
}

} // namespace Game::UI::Windows::Store
