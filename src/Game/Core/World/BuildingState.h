#pragma once

#include "Game/Core/World/DeliveryCars.h"
#include "Game/Core/World/Fillables.h"
#include "Game/Core/World/Visitors/VisitorState.h"
#include "Zelt/Common/Singleton.h"

#include <deque>

namespace Game::Core::World {

/// The energy that the building makes and the energy that it uses.
class BuildingEnergy : Engine::Pinned {
public:
    explicit BuildingEnergy(const Rooms::RoomStateCollection& rooms);

    /// Whether that much more could be used.
    bool IsEnough(int energy) const { return Generation.Value() >= static_cast<double>(energy) + Costs.Value(); }

    Zelt::Common::Values::Groups::DoubleValueGroup Generation;
    Zelt::Common::Values::Groups::IntValueGroup Costs;
    /// Carries the costs and the generation.
    Engine::Event<int, double> Changed;

private:
    Engine::Subscription _following;
};

class BuildingState final : public Zelt::Common::Singleton<BuildingState> {
public:
    explicit BuildingState(const Data::BuildingStateData& data);

    Data::BuildingStateData GetStateData() const;

    World::Rooms::RoomStateCollection Rooms;
    Delivery::DeliveryCarStateCollection DeliveryCars;
    World::Visitors::VisitorStateCollection Visitors;
    World::VendingMachines::VendingMachineStateCollection VendingMachines;
    RubbishBin::RubbishBinStateCollection RubbishBins;
    BuildingEnergy Energy;
    /// What the rooms would earn if no service place ever stood idle. Closed rooms count too.
    Zelt::Common::Values::Groups::DoubleValueGroup ProfitPerMinute;

private:
    using Factor = const Zelt::Common::Values::IValue<double>;

    /// Profit a service times services a minute.
    std::deque<Zelt::Boosters::VariableBoosterValue<Factor, Factor>> _serviceProfits;
};

} // namespace Game::Core::World
