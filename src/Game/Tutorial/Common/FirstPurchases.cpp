/*
 * Finds the item that the tutorial has the player buy, and makes sure that the money suffices for
 * its next upgrade.
 */
#include "Game/Tutorial/Common/FirstPurchases.h"

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Room.h"

namespace Game::Tutorial::Common {

namespace {

constexpr int ContentTargetId = 1;
constexpr double TopUpFactor = 1.5;

} // namespace

Improved::ImprovedState& FirstItem(const GameWorld::Rooms::Common::Room& room, ContentType type) {
    auto& state = room.State();
    // Service places and contents are kept apart, so the same id can name one of each, and the
    // type decides between them.
    Improved::ImprovedState* item = type == ContentType::ServicePlace ? state.Service.TryGetItem(ContentTargetId)
                                                                      : state.Content.TryGetItem(ContentTargetId);
    if (item == nullptr) {
        throw Engine::Error("The tutorial needs a service place and a content with the id {} in room {}",
                            ContentTargetId, state.Id);
    }
    return *item;
}

void TopUpFor(const Improved::ImprovedState& item, Zelt::Common::Currency::ICurrency<double>& money) {
    const double enough = TopUpFactor * item.Upgrade.UpgradePrice.Value();
    // At a price of 100, both 80 and 120 become 150, while 200 stays as it is.
    if (money.Value() < enough) {
        money.Set(enough);
    }
}

} // namespace Game::Tutorial::Common
