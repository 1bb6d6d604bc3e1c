#pragma once

#include "Game/Improved/ImprovedSelection.h"

namespace Game::CameraControl {
class CameraMovement;
}
namespace Game::GameWorld::Rooms::Common {
class Room;
}
namespace Game::UI::Windows::Room {
class RoomWindow;
}
namespace Game::UI::Windows::RoomOpening {
class RoomOpeningWindow;
}

namespace Game::Selectable {

/// Opens a room's window, or the window that sells it, and has the camera follow what is selected there.
/// Nothing can be selected until both windows have closed.
class RoomSelectable final : public Improved::ImprovedContentSelectable {
public:
    using Selectors = std::vector<Improved::ImprovedPlaceSelector*>;

    struct Setup {
        std::vector<const Zelt::Common::ISelectable*> SelectableCollection;
        const GameWorld::Rooms::Common::Room& Room;
        UI::Windows::RoomOpening::RoomOpeningWindow& RoomOpeningWindow;
        UI::Windows::Room::RoomWindow& RoomWindow;
        CameraControl::CameraMovement& CameraMovement;
        /// One for every item of the room. A closed room is shown from the first one's point.
        Selectors Places;
        Selectors ServicePlaces;
        Selectors ContentPlaces;
    };
    explicit RoomSelectable(Setup setup)
        : ImprovedContentSelectable(setup.SelectableCollection), _setup(std::move(setup)) {}

    void Select() override;
    /// These two open the window on that item. They do nothing in a closed room.
    void SelectService(int serviceId) { SelectPlace(_setup.ServicePlaces, serviceId); }
    void SelectContent(int contentId) { SelectPlace(_setup.ContentPlaces, contentId); }
    bool CheckRoom(int roomId) const;

private:
    bool AreWindowsClosed() const;
    void SelectPlace(const Selectors& places, int id);
    void OfferRoom();
    void OpenRoomWindow();
    void FollowRoomWindow();
    void Highlight(const Improved::ImprovedState& item);
    void DropHighlight();

    Setup _setup;
    Improved::ImprovedPlaceSelector* _currentPlaceSelector = nullptr;
    Engine::Subscription _followingWindow;
};

} // namespace Game::Selectable
