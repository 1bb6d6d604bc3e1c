/*
 * Holds the errands that a player goes round with, each a step that does one piece of work and
 * returns whether there was any. A step reads the game's state directly to decide what to do, but
 * acts on it by touches alone, through Hands. The state then also tells whether a tap has worked.
 * As a step may start from any window, it first closes or opens what it needs, and a tap without
 * effect ends it with an Engine::Error.
 */
#include "Drive/Player/Errands.h"

#include "Drive/Driver.h"
#include "Drive/Player/Hands.h"
#include "Drive/Player/Shopping.h"
#include "Engine/Interface/Controls.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/Fillable/FillableEntity.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/UI/Windows/Room/RoomContentDisplay.h"

#include <fmt/core.h>

namespace Drive::Player {

namespace {

using Engine::Object;
using Game::Core::World::WorldState;
using Game::UI::Windows::Room::RoomContentItem;

auto& Building() {
    return WorldState::Instance().Building;
}

auto& Chests() {
    return Game::Purchasing::Purchases::Instance().Chests;
}

const Object& Hud(std::string_view path) {
    return Driver::Find(fmt::format("Hud/{}", path));
}

/// Holds once the level is higher than it is now.
auto HasRisen(const Zelt::Common::Upgrade::Level& level) {
    // The level is held by reference and its value is copied now, so this must be made before the
    // tap, and the level must outlive the wait.
    return [&level, before = level.Value()] { return level.Value() > before; };
}

// Rooms

std::vector<RoomContentItem*> RoomWindowItems() {
    return Hands::Find("RoomWindow", "Upgrades/List").FindAll<RoomContentItem>();
}

/// The room whose window is on top; or null.
const RoomState* CurrentRoom() {
    if (Hands::IsOnTop("RoomWindow")) {
        // The first item in the window stands for the room's own improvement, and its address
        // tells which room it is. The list must not be empty.
        const auto* improvement = RoomWindowItems().front()->ImprovedState();
        for (const RoomState& room : Building().Rooms) {
            if (&room.Improvement == improvement) {
                return &room;
            }
        }
    }
    return nullptr;
}

void GoTo(Hands& hands, const RoomState& room, std::string_view window) {
    const auto& rooms = *Driver::Find("Mall").Find<Game::GameWorld::Building>();
    // Windows are closed first so that the touch can reach the room's floor in the world.
    hands.CloseAll();
    // The same tap on the floor leads to different windows: the caller must name RoomOpeningWindow
    // for a closed room and RoomWindow for an open one.
    hands.Open(window, *rooms.TryGetRoomById(room.Id)->Owner().FindChild("Ground"));
}

void OpenRoom(Hands& hands, const RoomState& room) {
    GoTo(hands, room, "RoomOpeningWindow");
    hands.Tap(Hands::Find("RoomOpeningWindow", "Buy"), [&room] { return room.IsOpen(); });
    // If the room's window is open by now, it stays, and the next upgrade in this room can start
    // from it.
    hands.ReturnTo("RoomWindow");
}

void RaiseItem(Hands& hands, const Upgrade& upgrade) {
    // Walks to the room only if its window is not on top already, which saves the way when several
    // upgrades in one room follow each other.
    if (CurrentRoom() != upgrade.Room) {
        GoTo(hands, *upgrade.Room, "RoomWindow");
    }
    if (const Object& page = Hands::Find("RoomWindow", "Upgrades"); !page.IsActive()) {
        hands.Tap(Hands::Find("RoomWindow", "Tabs/Upgrades"), [&page] { return page.IsActive(); });
    }
    // The card's button raises the item that is selected, so the right one must be on before the
    // tap below. One that is on already is left alone.
    for (const RoomContentItem* item : RoomWindowItems()) {
        if (item->ImprovedState() == upgrade.Item && !item->Toggle().IsOn()) {
            hands.Tap(item->Owner(), [item] { return item->Toggle().IsOn(); });
        }
    }
    hands.Tap(Hands::Find("RoomWindow", "Upgrades/Card/Offer/Action/Upgrade"), HasRisen(upgrade.Item->Upgrade.Level));
}

bool BuyUpgrade(Hands& hands) {
    // The room on top is passed along because an upgrade elsewhere must be clearly better to be
    // chosen. What comes back can be paid for now.
    const auto upgrade = WantedUpgrade(CurrentRoom());
    if (upgrade && upgrade->Room->IsOpen()) {
        RaiseItem(hands, *upgrade);
    } else if (upgrade) {
        OpenRoom(hands, *upgrade->Room);
    }
    return upgrade.has_value();
}

bool EmptyMachineOrBin(Hands& hands) {
    // One entity per step. Those out of sight are passed over, even when full.
    for (const auto* entity : Driver::Find("Mall").FindAll<Game::GameWorld::Fillable::FillableEntity>()) {
        if (entity->IsFull() && entity->IsVisible()) {
            hands.CloseAll();
            hands.Tap(entity->Owner(), [entity] { return !entity->IsFull(); });
            return true;
        }
    }
    return false;
}

// Cars

const Object& VisitCar(Hands& hands, const DeliveryCarState& car, std::string_view button) {
    // Leaves the window as it is when it is on top already, so several cars can be dealt with in
    // one visit.
    hands.Visit("CarsWindow", Hud("Sides/Right/Cars"));
    // The objects are named Standard, unlike the StandartGroup of the state. A standard car 2 has
    // its button under List/Content/Standard/Car2/Card/Action.
    const char* group = car.Config.ClassType == Game::Data::ClassType::Premium ? "Premium" : "Standard";
    return Hands::Find("CarsWindow", fmt::format("List/Content/{}/Car{}/Card/Action/{}", group, car.Id, button));
}

bool CollectCar(Hands& hands) {
    for (const auto* group : {&Building().DeliveryCars.StandartGroup, &Building().DeliveryCars.PremiumGroup}) {
        for (const DeliveryCarState& car : *group) {
            // A car that is owned and has no delivery running is back. Collecting sends it out
            // again, so the running timer proves that the tap has worked.
            if (car.IsPurchased() && !car.DeliveryTimer.IsActive()) {
                hands.Tap(VisitCar(hands, car, "Delivery/Collect"), [&car] { return car.DeliveryTimer.IsActive(); });
                return true;
            }
        }
    }
    return false;
}

bool BuyCar(Hands& hands) {
    const DeliveryCarState* car = WantedCar();
    if (car != nullptr) {
        // The button's object differs with the currency, so the path must follow the price type.
        const bool costsGems = car->Config.PriceType == Game::Data::PriceType::Gems;
        hands.Tap(VisitCar(hands, *car, costsGems ? "Offer/Buy/Gems" : "Offer/Buy/Money"),
                  [car] { return car->IsPurchased(); });
    }
    return car != nullptr;
}

// Missions and chests

bool CollectMission(Hands& hands) {
    for (const auto& group : WorldState::Instance().Missions) {
        if (group.Mission.IsCompleted()) {
            hands.Visit("MissionsWindow", Hud("BottomBar/Missions"));
            // The id is copied before the tap, and the tap has worked once the group shows another
            // mission.
            hands.Tap(Hands::Find("MissionsWindow", fmt::format("Group{}/Mission/Collect", group.GroupId)),
                      [&group, id = group.MissionId()] { return group.MissionId() != id; });
            return true;
        }
    }
    return false;
}

bool OpenMissionsChest(Hands& hands) {
    const auto& chest = Chests().FreeMissionsChest;
    // The chest opens only when the counter has reached the cycle: with a cycle of 10, a counter
    // of 9 is not enough.
    if (chest.CollectedMissionsCounter() < chest.Cycle) {
        return false;
    }
    hands.Visit("MissionsWindow", Hud("BottomBar/Missions"));
    hands.Open("ChestRewardWindow", Hands::Find("MissionsWindow", "Chest/Open"));
    return true;
}

void OpenStoreChest(Hands& hands, std::string_view button) {
    hands.Visit("StoreWindow", Hud("BottomBar/Store"));
    hands.Open("ChestRewardWindow", Hands::Find("StoreWindow", fmt::format("List/Content/Chests/{}", button)));
}

bool OpenFreeChest(Hands& hands) {
    // While the pause runs, the chest is not free yet.
    if (Chests().FreeChestOffer.FreePauseTime.IsActive()) {
        return false;
    }
    OpenStoreChest(hands, "Free/Card/Details/Ways/Free");
    return true;
}

bool BuyChest(Hands& hands) {
    const auto id = WantedChest();
    if (id) {
        // Chest 3 becomes Paid/Chest3/Buy, which OpenStoreChest puts under List/Content/Chests.
        OpenStoreChest(hands, fmt::format("Paid/Chest{}/Buy", *id));
    }
    return id.has_value();
}

// Visitors

void VisitKind(Hands& hands, const VisitorState& kind) {
    // Goes back to the list even if a VisitorWindow is open, since that may show another kind. If
    // the list is not open below, all windows close and Visit opens it.
    hands.ReturnTo("VisitorsWindow");
    hands.Visit("VisitorsWindow", Hud("BottomBar/Visitors"));
    hands.Open("VisitorWindow", Hands::Find("VisitorsWindow", fmt::format("List/Content/Open/Kind{}/Card", kind.Id)));
}

bool BuyStar(Hands& hands) {
    for (const VisitorState& kind : Building().Visitors) {
        if (CanBuyStar(kind)) {
            VisitKind(hands, kind);
            hands.Open("TrustStarWindow", Hands::Find("VisitorWindow", "Trust/Row/Star"));
            hands.Tap(Hands::Find("TrustStarWindow", "Offer/Buy"), HasRisen(kind.TrustLevel.Level));
            return true;
        }
    }
    return false;
}

bool RaiseLoyalty(Hands& hands) {
    const VisitorState* kind = WantedLoyalty();
    if (kind == nullptr) {
        return false;
    }
    VisitKind(hands, *kind);
    // Raises as often as reputation and the maximum level allow, all in one step. Each tap must
    // lift the level, or Tap throws, so the loop cannot go on without progress.
    while (CanRaiseLoyalty(*kind)) {
        hands.Tap(Hands::Find("VisitorWindow", "Loyalty/Row/Raise"), HasRisen(kind->LoyaltyLevel.Level));
    }
    return true;
}

bool LinkVisitor(Hands& hands) {
    const auto link = WantedLink();
    // The choice is made once and kept, because the room and the kind no longer count as unlinked
    // after the tap.
    if (link) {
        hands.Visit("RoomListWindow", Hud("BottomBar/Rooms"));
        hands.Open("LinkWindow",
                   Hands::Find("RoomListWindow", fmt::format("List/Content/Room{}/Row/Link", link->Room->Id)));
        hands.Tap(Hands::Find("LinkWindow", fmt::format("Kinds/Kind{}/Card", link->Kind->Id)),
                  [&link] { return link->Room->LinkedVisitorId.IsBusy(); });
    }
    return link.has_value();
}

// Play goes through these in this order, so moving a row changes what comes first. The number is
// the rest in seconds, which counts from the last step that did something; a row without one has
// no rest.
constexpr Errand All[] = {
    {"collect a mission", CollectMission, 15},
    {"open the missions' chest", OpenMissionsChest},
    {"open the free chest", OpenFreeChest},
    {"collect a car", CollectCar},
    {"empty a machine or a bin", EmptyMachineOrBin, 30},
    {"buy a car", BuyCar},
    {"buy an upgrade", BuyUpgrade, 2},
    {"buy a chest", BuyChest},
    {"buy a star", BuyStar},
    {"raise loyalty", RaiseLoyalty, 60},
    {"link a visitor", LinkVisitor},
};

} // namespace

// The array lasts as long as the program, so callers may keep references to its rows.
std::span<const Errand> Errands() {
    return All;
}

} // namespace Drive::Player
