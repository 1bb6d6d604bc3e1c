/*
 * Pays the profit of open rooms with one bonus type, plus what two automatic collectors yield, as
 * a single sum when the world time's minute becomes 0 or 30. Init has to run first, since it
 * subscribes Pay to the clock.
 */
#include "Game/Acruals/SubsidyAccrual.h"

#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Fillable/FillableCollection.h"

namespace Game::Acruals {

using Core::World::WorldState;

namespace {

constexpr double Minimum = 10;

} // namespace

void SubsidyAccrual::Init() {
    ListenForLife(WorldState::Instance().WorldTime.MinuteChanged, [this](int minute) {
        if (minute == 0 || minute == 30) {
            Pay();
        }
    });
}

void SubsidyAccrual::Pay() {
    auto& world = WorldState::Instance();
    double total = 0;
    for (const auto& room : world.Building.Rooms) {
        if (room.IsOpen() && room.Content.ProfitType == Data::ImprovedBonusType::EveryMinuteProfit) {
            total += room.Content.Profit.Value();
        }
    }
    total += _setup.AutoCollectRubbishBins.TryCollect();
    total += _setup.AutoCollectVendingMachines.TryCollect();
    if (total >= Minimum) {
        // Added before Accrued is raised, so listeners find the money already there.
        world.Currency.Money.Add(total);
        Accrued.Raise(total);
    }
}

} // namespace Game::Acruals
