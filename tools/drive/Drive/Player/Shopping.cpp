#include "Drive/Player/Shopping.h"

#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Drive::Player {

namespace {

using Game::Core::World::WorldState;
using Game::Data::ImprovedBonusType;
using Game::Improved::ImprovedState;

/// How long the player saves up, in minutes of the building's profit.
constexpr double PatienceForRoom = 1;
constexpr double PatienceForUpgrade = 0.25;
/// An upgrade in another room must be this much better to be worth the way there.
constexpr double WorthTheWay = 2;
/// As a share of the price of the room that the player saves up for.
constexpr double Trifle = 0.02;
constexpr double UpgradesBehindBar = 3;
constexpr double Never = std::numeric_limits<double>::infinity();

auto& Building() {
    return WorldState::Instance().Building;
}

auto& Wallet() {
    return WorldState::Instance().Currency;
}

bool IsWithinReach(double price, double minutes) {
    return price <= Wallet().Money.Value() + Building().ProfitPerMinute.Value() * minutes;
}

bool EarnsByService(const RoomState& room) {
    return room.Content.ProfitType == ImprovedBonusType::ServiceProfit;
}

/// Of the candidates whose score is below Never, the one with the lowest; or null.
template <class Range, class Score>
auto* Lowest(Range& candidates, Score score) {
    decltype(&*candidates.begin()) best = nullptr;
    double lowest = Never;
    for (auto& candidate : candidates) {
        if (const double value = score(candidate); value < lowest) {
            lowest = value;
            best = &candidate;
        }
    }
    return best;
}

/// Every level and room that is left to buy next, barred or not.
std::vector<Upgrade> Upgrades() {
    std::vector<Upgrade> upgrades;
    for (RoomState& room : Building().Rooms) {
        for (ImprovedState* item : room.Items()) {
            const bool isOnSale = room.IsOpen() || (item == &room.Improvement && room.Config.IsCanOpen);
            if (isOnSale && !item->Upgrade.Level.IsMax()) {
                upgrades.push_back({&room, item});
            }
        }
    }
    return upgrades;
}

/// The room that must rise first; or null.
RoomState* BarringRoom(const Upgrade& upgrade) {
    const auto* requirement = upgrade.Item->Upgrade.Config.Requirement(upgrade.Level());
    RoomState* room = requirement != nullptr ? Building().Rooms.TryGetItem(requirement->TargetRoomId) : nullptr;
    return room != nullptr && room->Improvement.Upgrade.Level.Value() < requirement->LevelTargetRoom ? room : nullptr;
}

bool LacksEnergy(const Upgrade& upgrade) {
    return upgrade.Energy() > 0 && !Building().Energy.IsEnough(upgrade.Energy());
}

/// In money a minute, or in energy.
double Gain(const Upgrade& upgrade) {
    const RoomState& room = *upgrade.Room;
    const double now = upgrade.Item->Config.BonusAt(upgrade.Level());
    const double next = upgrade.Item->Config.BonusAt(upgrade.Level() + 1);
    if (upgrade.Item->Config.BonusType == ImprovedBonusType::Time) {
        const double moreServices = 60 / next - (now > 0 ? 60 / now : 0);
        // An information desk earns nothing by its queue, but draws visitors.
        constexpr double worthOfVisitors = 0.01;
        return moreServices * room.Content.Profit.Value() * (EarnsByService(room) ? 1 : worthOfVisitors);
    }
    return (next - now) * room.Administrator.Bonus.Value() * (EarnsByService(room) ? room.Service.Flow.Value() : 1);
}

bool MakesEnergy(const Upgrade& upgrade) {
    return upgrade.Item->Config.BonusType == ImprovedBonusType::Energy;
}

/// What to buy on the way to an upgrade: the upgrade itself, unless something bars it.
std::optional<Upgrade> FirstStep(const Upgrade& goal) {
    if (RoomState* room = BarringRoom(goal)) {
        return FirstStep({room, &room->Improvement});
    }
    if (!goal.Room->IsOpen() && goal.Item != &goal.Room->Improvement) {
        return FirstStep({goal.Room, &goal.Room->Improvement});
    }
    if (LacksEnergy(goal)) {
        const std::vector<Upgrade> upgrades = Upgrades();
        const Upgrade* source = Lowest(upgrades, [](const Upgrade& upgrade) {
            return MakesEnergy(upgrade) ? upgrade.Price() / Gain(upgrade) : Never;
        });
        return source != nullptr ? FirstStep(*source) : std::nullopt;
    }
    return goal.Room->IsOpen() || goal.Room->Config.IsCanOpen ? std::optional(goal) : std::nullopt;
}

/// A shop or café serves nobody without a service place and its first content.
bool IsEssential(const Upgrade& upgrade) {
    RoomState& room = *upgrade.Room;
    return room.IsOpen() && room.Service.Flow.IsExist() && upgrade.Level() == 0 &&
           (upgrade.Item == &*room.Service.begin() || upgrade.Item == &*room.Content.begin());
}

bool IsAskedFor(const Upgrade& upgrade) {
    return std::ranges::any_of(WorldState::Instance().Missions, [&](const auto& group) {
        const auto* mission = group.Mission.Config();
        if (mission == nullptr || group.Mission.IsCompleted() || mission->RoomId != upgrade.Room->Id) {
            return false;
        }
        if (mission->IsAboutServicePlace()) {
            return upgrade.Item == upgrade.Room->Service.TryGetItem(mission->TotalContentIds);
        }
        return upgrade.Item == (mission->IsAboutContent() ? upgrade.Room->Content.TryGetItem(mission->TotalContentIds)
                                                          : &upgrade.Room->Improvement);
    });
}

/// The minutes of profit that the player would wait for it without asking what it brings.
std::optional<double> Patience(const Upgrade& upgrade) {
    if (IsEssential(upgrade)) {
        return Never;
    }
    if (!upgrade.Room->IsOpen()) {
        return PatienceForRoom;
    }
    return IsAskedFor(upgrade) ? std::optional(PatienceForUpgrade) : std::nullopt;
}

/// The first step to the cheapest goal that is nearly paid for.
std::optional<Upgrade> StepToGoal(const std::vector<Upgrade>& upgrades) {
    const Upgrade* goal = Lowest(upgrades, [](const Upgrade& upgrade) {
        const auto patience = Patience(upgrade);
        const auto step = patience ? FirstStep(upgrade) : std::nullopt;
        return step && IsWithinReach(std::max(upgrade.Price(), step->Price()), *patience) ? upgrade.Price() : Never;
    });
    return goal != nullptr ? FirstStep(*goal) : std::nullopt;
}

/// Whether buying it first brings the next room nearer, or hardly sets it back.
bool IsWorthBuyingBefore(const Upgrade* nextRoom, double price, double paybackMinutes) {
    return nextRoom == nullptr || price <= nextRoom->Price() * Trifle ||
           !IsWithinReach(nextRoom->Price(), paybackMinutes);
}

/// The first step to what pays for itself soonest.
std::optional<Upgrade> StepToBargain(const std::vector<Upgrade>& upgrades, const RoomState* currentRoom) {
    const Upgrade* nextRoom =
        Lowest(upgrades, [](const Upgrade& upgrade) { return upgrade.Room->IsOpen() ? Never : upgrade.Price(); });
    const Upgrade* bargain = Lowest(upgrades, [&](const Upgrade& upgrade) {
        const auto step = MakesEnergy(upgrade) || !upgrade.Room->IsOpen() ? std::nullopt : FirstStep(upgrade);
        if (!step || !IsWithinReach(step->Price(), PatienceForUpgrade)) {
            return Never;
        }
        // What lifts a bar does so for several upgrades, which share its price.
        const double price = std::max(upgrade.Price(), step->Price() / UpgradesBehindBar);
        const double payback = price / Gain(upgrade);
        if (!IsWorthBuyingBefore(nextRoom, price, payback)) {
            return Never;
        }
        return step->Room == currentRoom ? payback : payback * WorthTheWay;
    });
    return bargain != nullptr ? FirstStep(*bargain) : std::nullopt;
}

RoomState* BestUnlinkedShop() {
    return Lowest(Building().Rooms, [](const RoomState& room) {
        const bool isWaiting = room.IsOpen() && EarnsByService(room) && !room.LinkedVisitorId.IsBusy();
        return isWaiting ? -room.Content.Profit.Value() : Never;
    });
}

VisitorState* UnlinkedKind() {
    return Lowest(Building().Visitors, [](const VisitorState& kind) {
        return kind.IsOpen() && !kind.LinkedRoomId.IsBusy() ? -kind.TotalBonus.Value() : Never;
    });
}

} // namespace

bool IsAffordable(const Upgrade& upgrade) {
    return IsWithinReach(upgrade.Price(), 0) && BarringRoom(upgrade) == nullptr && !LacksEnergy(upgrade);
}

bool IsAnyUpgradeAffordable() {
    return std::ranges::any_of(Upgrades(), IsAffordable);
}

std::optional<Upgrade> WantedUpgrade(const RoomState* currentRoom) {
    const std::vector<Upgrade> upgrades = Upgrades();
    std::optional<Upgrade> wanted = StepToGoal(upgrades);
    if (!wanted) {
        wanted = StepToBargain(upgrades, currentRoom);
    }
    return wanted && IsWithinReach(wanted->Price(), 0) ? wanted : std::nullopt;
}

DeliveryCarState* WantedCar() {
    // The standard cars are offered one after another.
    for (auto* group : {&Building().DeliveryCars.StandartGroup, &Building().DeliveryCars.PremiumGroup}) {
        auto* car = Lowest(*group, [](const DeliveryCarState& each) { return each.IsPurchased() ? Never : each.Id; });
        if (car != nullptr) {
            const bool costsGems = car->Config.PriceType == Game::Data::PriceType::Gems;
            if (car->Config.Price <= (costsGems ? Wallet().Gems.Value() : Wallet().Money.Value())) {
                return car;
            }
        }
    }
    return nullptr;
}

std::optional<int> WantedChest() {
    const bool lacksKind = BestUnlinkedShop() != nullptr && UnlinkedKind() == nullptr;
    const bool hasAllCars = std::ranges::all_of(Building().DeliveryCars.PremiumGroup, &DeliveryCarState::IsPurchased);
    if (Building().Visitors.Blueprints.Value() == 0 || (!lacksKind && !hasAllCars)) {
        return std::nullopt;
    }
    const auto* chest = Lowest(Game::Purchasing::Purchases::Instance().Chests, [](const auto& offer) {
        return offer.Config.Price <= Wallet().Gems.Value() ? offer.Config.Price : Never;
    });
    return chest != nullptr ? std::optional(chest->Id) : std::nullopt;
}

bool CanBuyStar(const VisitorState& kind) {
    return kind.IsOpen() && !kind.TrustLevel.Level.IsMax() && kind.TrustLevel.ProgressInStock.IsFull() &&
           kind.EmblemsUpgradePrice.Value() <= Wallet().TrustEmblems.Value();
}

bool CanRaiseLoyalty(const VisitorState& kind) {
    return kind.IsOpen() && !kind.LoyaltyLevel.Level.IsMax() &&
           kind.LoyaltyLevel.UpgradePrice.Value() <= Wallet().Reputation.Value();
}

VisitorState* WantedLoyalty() {
    return Lowest(Building().Visitors, [](const VisitorState& kind) {
        return CanRaiseLoyalty(kind) ? kind.LoyaltyLevel.UpgradePrice.Value() : Never;
    });
}

std::optional<Link> WantedLink() {
    const Link link{BestUnlinkedShop(), UnlinkedKind()};
    return link.Room != nullptr && link.Kind != nullptr ? std::optional(link) : std::nullopt;
}

} // namespace Drive::Player
