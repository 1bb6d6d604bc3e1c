#pragma once

#include "Zelt/Common/Currency/Currency.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}
namespace Game::Improved {
class ImprovedState;
}

// What the tutorial has the player buy, and how it sees to it that they can.
namespace Game::Tutorial::Common {

enum class ContentType { ServicePlace, RoomContent };

/// The room's service place or content with the id 1. An Error if it has none.
Improved::ImprovedState& FirstItem(const GameWorld::Rooms::Common::Room& room, ContentType type);

/// Raises the money to one and a half times the price of the item's next level, if it is less.
void TopUpFor(const Improved::ImprovedState& item, Zelt::Common::Currency::ICurrency<double>& money);

} // namespace Game::Tutorial::Common
