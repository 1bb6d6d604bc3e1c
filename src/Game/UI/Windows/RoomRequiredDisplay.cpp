/*
 * Shows the first unmet requirement of a purchase, with the room's level ranking before energy.
 * Init subscribes to both conditions, and any change of either runs Check, which works out the
 * whole notice afresh.
 */
#include "Game/UI/Windows/RoomRequiredDisplay.h"

#include "Game/Conditions/UpgradeConditions.h"
#include "Zelt/Localization/Localization.h"

namespace Game::UI::Windows {

void RoomRequiredDisplay::Init(const Conditions::ImprovedUpgradeCondition& upgradeCondition,
                               const Conditions::EnergyCostsCondition& energyCostsCondition) {
    _upgradeCondition = &upgradeCondition;
    _energyCostsCondition = &energyCostsCondition;
    ListenForLife(upgradeCondition.CorrectChanged, [this] { Check(); });
    ListenForLife(energyCostsCondition.CorrectChanged, [this] { Check(); });
}

void RoomRequiredDisplay::Check() {
    // A condition that has let go of its item is not met, yet need not name a room.
    const auto* room = _upgradeCondition->IsCorrect() ? nullptr : _upgradeCondition->TargetRoom();
    // If both are lacking, the room wins and energy is not mentioned until the level is reached.
    // If neither is, the texts and ConditionSwitch keep their last state.
    _setup.RequireSwitch.SetState(room == nullptr && _energyCostsCondition->IsCorrect());
    if (room != nullptr) {
        _setup.ConditionSwitch.SetState(true);
        // The room's name is a key, so it is translated before it goes into the template.
        _setup.RequireDisplay.SetValue(Zelt::Localization::Localization::Instance().GetValue(room->Config.Name),
                                       std::to_string(_upgradeCondition->TargetLevel()));
    } else if (!_energyCostsCondition->IsCorrect()) {
        _setup.ConditionSwitch.SetState(false);
        _setup.EnergyRequiredDisplay.SetValue(_energyCostsCondition->Value());
    }
}

} // namespace Game::UI::Windows
