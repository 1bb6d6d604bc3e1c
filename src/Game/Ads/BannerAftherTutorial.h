#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Tutorial {
class TutorialBeginner;
}

namespace Game::Ads {

/// Asks for the banner when the tutorial has ended, and takes it down when ads are removed.
class BannerAftherTutorial final : public Engine::Component {
public:
    struct Setup {
        const Tutorial::TutorialBeginner& TutorialBeginner;
    };
    explicit BannerAftherTutorial(Setup setup) : _tutorialBeginner(setup.TutorialBeginner) {}

private:
    void OnCreate() override;

    const Tutorial::TutorialBeginner& _tutorialBeginner;
};

} // namespace Game::Ads
