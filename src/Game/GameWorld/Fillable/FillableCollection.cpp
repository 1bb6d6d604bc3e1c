/*
 * Turns the units held by machines or bins into money. Emptying one by hand pays through its
 * Cleared event, while CollectProfit empties them together and returns the worth to its caller.
 * Both price units through GetProfit, which needs the configuration that Bind stores, so Init must
 * run first.
 */
#include "Game/GameWorld/Fillable/FillableCollection.h"

#include "Game/Core/World/BuildingState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Purchasing/Purchases.h"

#include <algorithm>

namespace Game::GameWorld::Fillable {

using Core::World::BuildingState;
using Core::World::FillableState;

double FillableCollection::CollectProfit() {
    int units = 0;
    for (const FillableEntity* entity : _entities) {
        if (FillableState& state = entity->State(); entity->IsOpen() && state.Progress.Current() > 0) {
            // Partly filled ones count too. The units are added up before Clear takes them away.
            units += state.Progress.Current();
            state.Clear(true);
        }
    }
    return GetProfit(units);
}

double FillableCollection::GetProfit(int count) const {
    // With a ProfitCoef of 0.5, 4 units and a profit of 30 a minute, this gives 0.5 * 4 * 30 = 60.
    // The profit is the one at the time of emptying, not of filling.
    return _config->ProfitCoef * count * BuildingState::Instance().ProfitPerMinute.Value();
}

void FillableCollection::Bind(Zelt::ItemCollection<FillableState>& states,
                              const Data::Configs::FillableConfig& config) {
    _config = &config;
    auto& money = Core::World::GameCurrency::Instance().Money;
    for (FillableEntity* entity : _entities) {
        // The states must contain the id of each entity in the scene.
        entity->Init(*states.GetItem(entity->Id));
        ListenForLife(entity->State().Cleared, [this, &money](int units) { money.Add(GetProfit(units)); });
    }
}

void AutoCollect::Init() {
    const auto& managers = Purchasing::Purchases::Instance().Managers;
    // Machines and bins use this same class, so one manager serves both.
    const auto found = std::ranges::find(managers, Data::RewardType::AutoCollect,
                                         [](const auto& manager) { return manager.Config.SpecialRewardType; });
    if (found == managers.end()) {
        throw Engine::Error("{}: no manager has the SpecialRewardType AutoCollect",
                            Purchasing::Configs::ManagerOfferConfig::Path);
    }
    // Points into the Managers collection, so that entry must stay in place as long as this object
    // uses it.
    _manager = &*found;
    const auto hideMarks = [this] {
        for (FillableEntity* entity : _collection) {
            entity->SetVisible(false);
        }
    };
    if (_manager->IsPurchased()) {
        hideMarks();
    } else {
        ListenOnce(_manager->Purchased, hideMarks);
    }
}

double AutoCollect::TryCollect() {
    // Ownership is asked on each call, so a purchase takes effect from the next one.
    return _manager->IsPurchased() ? _collection.CollectProfit() : 0;
}

void Vending::VendingMachineCollection::Init() {
    auto& states = BuildingState::Instance().VendingMachines;
    Bind(states, states.Config);
}

void Rubbish::RubbishBinCollection::Init() {
    auto& states = BuildingState::Instance().RubbishBins;
    Bind(states, states.Config);
}

} // namespace Game::GameWorld::Fillable
