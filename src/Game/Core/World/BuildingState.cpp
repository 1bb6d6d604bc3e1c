/*
 * Builds the live building from its saved record and sets up the totals that the rooms feed:
 * energy made, energy used and profit a minute. A room's profit type decides, once and at
 * construction, which total its profit joins. The rooms are built first, since the visitors, the
 * energy totals and the profit loop all take them as input.
 */
#include "Game/Core/World/BuildingState.h"

#include "Game/Data/Catalogue.h"

namespace Game::Core::World {

namespace MatchGroup = Zelt::Common::Values::Groups::MatchGroup;
using Game::Data::ImprovedBonusType;
using Rooms::RoomState;

BuildingEnergy::BuildingEnergy(const Rooms::RoomStateCollection& rooms)
    : Generation(MatchGroup::AdditionDoubleMatchGroup()), Costs(MatchGroup::AdditionIntMatchGroup()) {
    for (const RoomState& room : rooms) {
        Costs.Add(room.EnergyCosts);
        if (room.Content.ProfitType == ImprovedBonusType::Energy) {
            Generation.Add(room.Content.Profit);
        }
    }
    // Subscribed only after the loop, so adding the rooms raises no Changed.
    const auto announce = [this] { Changed.Raise(Costs.Value(), Generation.Value()); };
    _following += Generation.ValueChanged.Subscribe(announce);
    _following += Costs.ValueChanged.Subscribe(announce);
}

BuildingState::BuildingState(const Data::BuildingStateData& data)
    : Rooms(data.Rooms),
      DeliveryCars(data.DeliveryCars),
      Visitors(data.Visitors, Rooms),
      VendingMachines(data.VendingMachines, Game::Data::Catalogue::VendingMachines()),
      RubbishBins(data.RubbishBins, Game::Data::Catalogue::RubbishBins()),
      Energy(Rooms),
      ProfitPerMinute(MatchGroup::AdditionDoubleMatchGroup()) {
    // An Energy room matches neither branch, because BuildingEnergy has already counted it.
    for (const RoomState& room : Rooms) {
        if (room.Content.ProfitType == ImprovedBonusType::EveryMinuteProfit) {
            ProfitPerMinute.Add(room.Content.Profit);
        } else if (room.Content.ProfitType == ImprovedBonusType::ServiceProfit) {
            // Growing a deque at its end never moves the elements it already has, so references to
            // earlier products stay valid. A profit of 5 a service at 3 services a minute counts
            // as 15.
            ProfitPerMinute.Add(_serviceProfits.emplace_back(room.Content.Profit, room.Service.Flow));
        }
    }
}

Data::BuildingStateData BuildingState::GetStateData() const {
    return {.Rooms = Rooms.GetStateData(),
            .DeliveryCars = DeliveryCars.GetStateData(),
            .Visitors = Visitors.GetStateData(),
            .VendingMachines = VendingMachines.GetStateData(),
            .RubbishBins = RubbishBins.GetStateData()};
}

} // namespace Game::Core::World
