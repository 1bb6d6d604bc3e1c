#pragma once

#include "Game/Core/World/BuildingState.h"

#include <optional>

// What a sensible player wants next. All of it only reads the loaded game.
namespace Drive::Player {

using Game::Core::World::Delivery::DeliveryCarState;
using Game::Core::World::Rooms::RoomState;
using Game::Core::World::Visitors::VisitorState;

/// The next level of an item. The first level of a room's improvement opens the room.
struct Upgrade {
    RoomState* Room = nullptr;
    Game::Improved::ImprovedState* Item = nullptr;

    int Level() const { return Item->Upgrade.Level.Value(); }
    double Price() const { return Room->IsOpen() ? Item->Upgrade.UpgradePrice.Value() : Room->Config.OpenPrice; }
    /// What the building must be able to spare.
    int Energy() const { return Room->IsOpen() ? Item->Config.IncreaseEnergy : Item->Config.Energy; }
};

/// Whether money would buy it right now, with nothing barring it.
bool IsAffordable(const Upgrade& upgrade);

/// Whether money would buy any upgrade or room right now.
bool IsAnyUpgradeAffordable();

/// The upgrade to buy now; nothing while the player saves up. A new room and the missions come first once they are
/// nearly paid for, and otherwise what pays for itself soonest. If a requirement or a lack of energy bars that, it is
/// the first step that lifts the bar. The room that the player is in, if any, is favoured.
std::optional<Upgrade> WantedUpgrade(const RoomState* currentRoom);

/// A car that the money or the gems would buy; or null.
DeliveryCarState* WantedCar();

/// The id of a chest that is worth its gems: while a shop waits for a kind of visitor that has not come yet, and once
/// there is no car left to save up for.
std::optional<int> WantedChest();

bool CanBuyStar(const VisitorState& kind);
bool CanRaiseLoyalty(const VisitorState& kind);

/// The kind whose next loyalty level is the cheapest, if the reputation covers it; or null.
VisitorState* WantedLoyalty();

struct Link {
    RoomState* Room = nullptr;
    VisitorState* Kind = nullptr;
};

/// The most profitable shop or café without a linked kind, and a kind that is free.
std::optional<Link> WantedLink();

} // namespace Drive::Player
