#pragma once

#include "Game/Acruals/SubsidyAccrual.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/UI/MovableSideUI.h"

namespace Game::UI::Display {

/// Announces, on a side panel, income that no visitor was seen to pay. It belongs on an object that stays active.
class ProfitAccrualDisplay final : public Engine::Component {
public:
    struct Setup {
        const Game::ProfitAccrual& ProfitAccrual;
        Zelt::UI::Movable::MovableSideUIAxisX& MovableSide;
        Zelt::Localization::Localized::ILocalized& RewardDisplay;
        /// Seconds before the panel slides in.
        float Delay = 0;
    };
    explicit ProfitAccrualDisplay(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override { _setup.MovableSide.SetActive(false); }
    void OnEnable() override;
    Engine::Task<void> ShowAfterDelay();
    Engine::Task<void> HideAfterAWhile();

    Setup _setup;
};

} // namespace Game::UI::Display
