#pragma once

#include "Game/Core/World/BuildingState.h"
#include "Zelt/Common/Conditions/Conditions.h"

// What can bar an upgrade besides its price.

namespace Game::Conditions {

/// Met unless an item's next level waits for a room to reach a level. Needs the game's state to be loaded.
class ImprovedUpgradeCondition final : public Zelt::Common::Conditions::StoredCondition {
public:
    /// Follows this item from now on.
    void Set(const Improved::ImprovedStateUpgrade& upgrade);
    /// False lets go of the item, and the condition is not met until it is given another.
    void SetActive(bool isActive) override;

    /// What the next level requires. Null when it requires nothing, so never while an item is barred.
    const Core::World::Rooms::RoomState* TargetRoom() const { return _targetRoom; }
    int TargetLevel() const { return _targetLevel; }

private:
    void Evaluate();

    const Core::World::Rooms::RoomStateCollection& _rooms = Core::World::BuildingState::Instance().Rooms;
    const Improved::ImprovedStateUpgrade* _upgrade = nullptr;
    const Core::World::Rooms::RoomState* _targetRoom = nullptr;
    int _targetLevel = 0;
    Engine::Subscription _followingItem;
    Engine::Subscription _followingRoom;
};

/// Met when the building can spare the energy that a purchase needs. Its value is that energy, announced only on a
/// change. It does not follow the building's energy: that is looked at when something is set or changes level.
class EnergyCostsCondition : public Zelt::Common::Values::Stored<int>,
                             public Zelt::Common::Conditions::StoredCondition {
public:
    void SetActive(bool /*isActive*/) final {}

protected:
    explicit EnergyCostsCondition(const Core::World::BuildingEnergy& energy) : _energy(energy) {}

    void Need(int energy);

private:
    const Core::World::BuildingEnergy& _energy;
};

/// The energy for an item's next level.
class ImprovedEnergyCostsCondition final : public EnergyCostsCondition {
public:
    explicit ImprovedEnergyCostsCondition(const Core::World::BuildingEnergy& energy) : EnergyCostsCondition(energy) {}

    void Set(const Improved::ImprovedState& item);

private:
    Engine::Subscription _following;
};

/// The energy for opening a room.
class RoomOpenEnergyCostsCondition final : public EnergyCostsCondition {
public:
    explicit RoomOpenEnergyCostsCondition(const Core::World::BuildingEnergy& energy) : EnergyCostsCondition(energy) {}

    void Set(const Core::World::Rooms::RoomState& room);
};

} // namespace Game::Conditions
