#pragma once

#include "Game/Tutorial/Common/PartTutorial.h"
#include "Zelt/Analytics/AnalyticsService.h"

namespace Game::Tutorial::Analytics {

/// Reports that a step has been completed, as "tutorial_" and the step's name.
class TutorialAnalytics final : public Engine::Component {
public:
    struct Setup {
        const Common::ITutorial& Tutorial;
        std::string Event;
    };
    explicit TutorialAnalytics(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override {
        ListenWhileEnabled(_setup.Tutorial.Completed,
                           [this] { Zelt::Analytics::AnalyticsService::Track("tutorial_" + _setup.Event); });
    }

    Setup _setup;
};

} // namespace Game::Tutorial::Analytics
