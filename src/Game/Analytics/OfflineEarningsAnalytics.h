#pragma once

#include "Game/UI/OfflineEarnings.h"
#include "Zelt/Analytics/AnalyticsService.h"

namespace Game::Analytics {

/// Reports offline earnings that were collected as they stood, without an ad or gems.
class OfflineEarningsAnalytics final : public Engine::Component {
public:
    struct Setup {
        const UI::Windows::OfflineEarningsWindow& OfflineEarningsWindow;
        std::string Event = "free_offline_earnings";
    };
    explicit OfflineEarningsAnalytics(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override {
        ListenWhileEnabled(_setup.OfflineEarningsWindow.GotReward, [this](int multiplier) {
            if (multiplier == 1) {
                Zelt::Analytics::AnalyticsService::Track(_setup.Event);
            }
        });
    }

    Setup _setup;
};

} // namespace Game::Analytics
