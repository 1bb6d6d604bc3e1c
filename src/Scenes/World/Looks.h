#pragma once

#include "Scenes/World/Rooms.h"

namespace Game::Improved {
class ImprovedPlaceSelector;
}
namespace Game::Modified {
class ModifiedEntityGroupToCombine;
}

namespace Scenes::World {

/// What the room window needs to point at a room's items.
struct RoomLooks {
    using Selectors = std::vector<Game::Improved::ImprovedPlaceSelector*>;

    /// The improvement first, then the service places and the contents.
    Selectors Places;
    Selectors ServicePlaces;
    Selectors ContentPlaces;
    Game::Modified::ModifiedEntityGroupToCombine* Group = nullptr;
};

/// Has each item of a room follow its level, and stand out while it is selected. The camera shows a selected item
/// above a window of that height in design units.
RoomLooks AddLooks(const BuiltRoom& room, float windowHeight);

} // namespace Scenes::World
