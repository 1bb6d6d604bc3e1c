#pragma once

#include "Zelt/Ads/AdsButtons.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Time/Timer/TimerViews.h"

namespace Game::UI::Windows::Room {

/// Starts or extends the administrators' triple experience, for an ad or for gems.
class AdministratorsBonusDisplay final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        /// Gets the gem bonus's hours.
        Zelt::Localization::Localized::ILocalized& BuySecondsDisplay;
        Zelt::Time::Timer::UI::TimerDisplay& TimerDisplay;
        /// Its description gets the ad bonus's minutes.
        Zelt::Ads::UI::AdsButtonsState& AdsBonusWatching;
        Zelt::Common::Purchased::IntBuyButton& BuyBonusButton;
        int AdsBonusSeconds = 0;
        int BuyBonusSeconds = 0;
        int PriceBonus = 0;
    };
    explicit AdministratorsBonusDisplay(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    void OnEnable() override;

    Setup _setup;
};

} // namespace Game::UI::Windows::Room
