#pragma once

#include "Game/GameWorld/Fillable/FillableEntity.h"
#include "Zelt/Initialization/Initiation.h"

#include <vector>

namespace Game::Data::Configs {
struct FillableConfig;
}
namespace Game::Purchasing::Offers::Managers {
class ManagerOffer;
}
namespace Zelt {
template <class T>
class ItemCollection;
}

namespace Game::GameWorld::Fillable {

/// All the scene's machines, or all its bins. It pays the player for each that is emptied by hand.
class FillableCollection : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    explicit FillableCollection(std::vector<FillableEntity*> entities) : _entities(std::move(entities)) {}

    auto begin() const { return _entities.begin(); }
    auto end() const { return _entities.end(); }

    /// Empties those that are open without paying, and returns what that is worth.
    double CollectProfit();
    /// What that many units are worth at the building's present profit.
    double GetProfit(int count) const;

protected:
    void Bind(Zelt::ItemCollection<Core::World::FillableState>& states, const Data::Configs::FillableConfig& config);

private:
    std::vector<FillableEntity*> _entities;
    const Data::Configs::FillableConfig* _config = nullptr;
};

/// The caretaker's work. Once that manager is owned the full marks stay hidden, and the subsidy does the emptying.
class AutoCollect final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        FillableCollection& Collection;
    };
    explicit AutoCollect(Setup setup) : _collection(setup.Collection) {}

    void Init() override;
    /// The worth of what it emptied, which the caller pays; 0 without the manager.
    double TryCollect();

private:
    FillableCollection& _collection;
    const Purchasing::Offers::Managers::ManagerOffer* _manager = nullptr;
};

namespace Vending {

class VendingMachineCollection final : public FillableCollection {
public:
    using FillableCollection::FillableCollection;
    void Init() override;
};

using AutoCollectVendingMachines = AutoCollect;

} // namespace Vending

namespace Rubbish {

class RubbishBinCollection final : public FillableCollection {
public:
    using FillableCollection::FillableCollection;
    void Init() override;
};

using AutoCollectRubbishBins = AutoCollect;

} // namespace Rubbish

} // namespace Game::GameWorld::Fillable
