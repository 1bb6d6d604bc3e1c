/*
 * Judges whether an upgrade or a room is barred by a room's level or by energy. The level
 * condition listens to its item and, while barred, to the room it waits for; the energy conditions
 * work out a need and hand it to Need, which stores and judges it.
 */
#include "Game/Conditions/UpgradeConditions.h"

namespace Game::Conditions {

void ImprovedUpgradeCondition::Set(const Improved::ImprovedStateUpgrade& upgrade) {
    // Lets go of the previous item, which also leaves the result false until the new one is
    // judged.
    SetActive(false);
    _upgrade = &upgrade;
    SetActive(true);
}

void ImprovedUpgradeCondition::SetActive(bool isActive) {
    // With no item there is nothing to follow, so activating again after letting go has no effect
    // until Set.
    if (_upgrade == nullptr) {
        return;
    }
    _followingItem.Silence();
    _followingRoom.Silence();
    if (isActive) {
        _followingItem = _upgrade->Level.ValueChanged.Subscribe([this] { Evaluate(); });
        Evaluate();
    } else {
        _upgrade = nullptr;
        SetCorrect(false);
    }
}

void ImprovedUpgradeCondition::Evaluate() {
    const auto* requirement = _upgrade->Config.Requirement(_upgrade->Level.Value());
    _targetRoom = requirement != nullptr ? _rooms.TryGetItem(requirement->TargetRoomId) : nullptr;
    _targetLevel = requirement != nullptr ? requirement->LevelTargetRoom : 0;

    // A requirement whose room is not found bars nothing. With level 10 required and the room at 8
    // this is false; the change to 10 evaluates again and makes it true.
    const bool isMet = _targetRoom == nullptr || _targetRoom->Improvement.Upgrade.Level.Value() >= _targetLevel;
    _followingRoom.Silence();
    if (!isMet) {
        _followingRoom = _targetRoom->Improvement.Upgrade.Level.ValueChanged.Subscribe([this] { Evaluate(); });
    }
    SetCorrect(isMet);
}

void EnergyCostsCondition::Need(int energy) {
    if (energy != Value()) {
        Assign(energy);
    }
    // Judged even when the need is unchanged, as the building's energy may differ by now. A need
    // of zero is met without asking the building.
    SetCorrect(energy == 0 || _energy.IsEnough(energy));
}

void ImprovedEnergyCostsCondition::Set(const Improved::ImprovedState& item) {
    const auto evaluate = [this, &item] { Need(item.Upgrade.Level.IsMax() ? 0 : item.Config.IncreaseEnergy); };
    _following.Silence();
    _following = item.Upgrade.Level.ValueChanged.Subscribe(evaluate);
    evaluate();
}

void RoomOpenEnergyCostsCondition::Set(const Core::World::Rooms::RoomState& room) {
    Need(room.EnergyCosts.GetCosts() + room.Config.Improvement.Energy);
}

} // namespace Game::Conditions
