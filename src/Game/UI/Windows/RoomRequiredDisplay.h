#pragma once

#include "Zelt/Localization/Localized.h"
#include "Zelt/Switches/State.h"

namespace Game::Conditions {
class EnergyCostsCondition;
class ImprovedUpgradeCondition;
} // namespace Game::Conditions

namespace Game::UI::Windows {

/// Tells what a purchase waits for: a room's level or, once that is reached, energy.
class RoomRequiredDisplay final : public Engine::Component {
public:
    struct Setup {
        /// {0} is the room and {1} its level.
        Zelt::Localization::Localized::FormattedLocalizedTmp& RequireDisplay;
        Zelt::Localization::Localized::Localized& EnergyRequiredDisplay;
        /// On while nothing is lacking.
        Zelt::Switches::Common::Switch& RequireSwitch;
        /// On if it is the level that is lacking, off if it is energy.
        Zelt::Switches::Common::Switch& ConditionSwitch;
    };
    explicit RoomRequiredDisplay(Setup setup) : _setup(setup) {}

    /// Follows both conditions from now on.
    void Init(const Conditions::ImprovedUpgradeCondition& upgradeCondition,
              const Conditions::EnergyCostsCondition& energyCostsCondition);
    /// To be called when the conditions have been given something else to judge.
    void Check();

private:
    Setup _setup;
    const Conditions::ImprovedUpgradeCondition* _upgradeCondition = nullptr;
    const Conditions::EnergyCostsCondition* _energyCostsCondition = nullptr;
};

} // namespace Game::UI::Windows
