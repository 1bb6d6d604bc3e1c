/*
 * Turns a tap on a room, or a request for one of its items, into an open window with the camera
 * moved to match. The camera position is remembered once, before the first move, and returned to
 * when the window closes. _followingWindow holds the listeners for whichever window is being
 * watched, first the one that sells the room and then the room's own.
 */
#include "Game/Selectable/RoomSelectable.h"

#include "Game/CameraControl/CameraControl.h"
#include "Game/GameWorld/Rooms/Room.h"
#include "Game/UI/Windows/Room/RoomWindow.h"
#include "Game/UI/Windows/RoomOpeningWindow.h"

#include <algorithm>

namespace Game::Selectable {

using Improved::ImprovedPlaceSelector;
using Improved::ImprovedState;
using Zelt::UI::Windows::StateWindow;

void RoomSelectable::Select() {
    if (!AreWindowsClosed()) {
        return;
    }
    _setup.CameraMovement.RememberCurrentPosition();
    if (_setup.Room.State().IsOpen()) {
        OpenRoomWindow();
    } else {
        OfferRoom();
    }
}

bool RoomSelectable::CheckRoom(int roomId) const {
    return roomId == _setup.Room.Id();
}

bool RoomSelectable::AreWindowsClosed() const {
    return _setup.RoomOpeningWindow.State() == StateWindow::Close && _setup.RoomWindow.State() == StateWindow::Close;
}

void RoomSelectable::SelectPlace(const Selectors& places, int id) {
    const auto place = std::ranges::find(places, id, &ImprovedPlaceSelector::Id);
    // An unknown id, a closed room or an open window ends the call before the camera position is
    // remembered.
    if (place == places.end() || !_setup.Room.State().IsOpen() || !AreWindowsClosed()) {
        return;
    }
    const ImprovedState& item = (*place)->ImprovedState();
    _setup.CameraMovement.RememberCurrentPosition();
    _setup.RoomWindow.Open(_setup.Room.State());
    _setup.RoomWindow.SelectContent(item);
    FollowRoomWindow();
    OnSelected();
    // Called directly, because the listener for Selected was added only after SelectContent.
    Highlight(item);
}

void RoomSelectable::OfferRoom() {
    // False keeps the position remembered in Select; true would replace it.
    _setup.CameraMovement.MoveToTarget(_setup.Places.front()->CameraTargerPoint, false);
    _followingWindow = _setup.RoomOpeningWindow.Closing.Subscribe([this] {
        // If the room was bought, the camera stays, as the room's window is about to open.
        if (!_setup.Room.State().IsOpen()) {
            _setup.CameraMovement.ReturnToRememberedPosition();
        }
        // The room can still be bought while the window closes.
        _followingWindow = _setup.RoomOpeningWindow.Closed.Subscribe([this] {
            // Must precede OpenRoomWindow, which stores new listeners in the same member.
            _followingWindow.Reset();
            if (_setup.Room.State().IsOpen()) {
                OpenRoomWindow();
            }
        });
    });
    _setup.RoomOpeningWindow.Open(_setup.Room.State());
}

void RoomSelectable::OpenRoomWindow() {
    // Listens before opening, so that a selection made while the window opens is highlighted too.
    FollowRoomWindow();
    _setup.RoomWindow.Open(_setup.Room.State());
    OnSelected();
}

void RoomSelectable::FollowRoomWindow() {
    _followingWindow =
        _setup.RoomWindow.ContentDisplay().Selected.Subscribe([this](const ImprovedState& item) { Highlight(item); });
    // Added to the same subscription, so that one Reset ends both listeners.
    _followingWindow += _setup.RoomWindow.Closing.Subscribe([this] {
        _followingWindow.Reset();
        DropHighlight();
        _setup.CameraMovement.ReturnToRememberedPosition();
        OnDeselected();
    });
}

void RoomSelectable::Highlight(const ImprovedState& item) {
    // Done even if no place matches the item; then nothing is highlighted and the camera stays
    // where it is.
    DropHighlight();
    // Compares addresses, not values, so the item must be the very object that the place refers
    // to.
    const auto place =
        std::ranges::find_if(_setup.Places, [&item](const auto* each) { return &each->ImprovedState() == &item; });
    if (place != _setup.Places.end()) {
        _currentPlaceSelector = *place;
        _currentPlaceSelector->Select();
        _setup.CameraMovement.MoveToTarget(_currentPlaceSelector->CameraTargerPoint, false);
    }
}

void RoomSelectable::DropHighlight() {
    // Does nothing when no place is highlighted, so it can be called at any time.
    if (ImprovedPlaceSelector* selector = std::exchange(_currentPlaceSelector, nullptr)) {
        selector->Deselect();
    }
}

} // namespace Game::Selectable
