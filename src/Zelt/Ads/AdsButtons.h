#pragma once

#include "Zelt/Switches/State.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zelt::Localization::Localized {
class ILocalized;
}

namespace Zelt::Ads {

namespace UI {

/// Whatever grants a reward for an ad.
class IAdsWatching {
public:
    virtual ~IAdsWatching() = default;

    /// The reward is due: true after an ad, false if ads are removed. An ad that fails or is skipped raises nothing.
    Engine::Event<bool> Watched;
};

class AdsWatching : public Switches::Common::State, public IAdsWatching {};

/// Two buttons for one reward, of which a scene shows the first while this is on and the second once ads are removed.
class AdsButtonsState final : public AdsWatching {
public:
    struct Setup {
        Engine::Button& FirstButton;
        Engine::Button& SecondButton;
        Localization::Localized::ILocalized& FirstDescription;
        Localization::Localized::ILocalized& SecondDescription;
    };
    explicit AdsButtonsState(Setup setup) : _setup(setup) {}

    void WatchAds();
    void SetDescription(const std::string& value) const;

private:
    void OnCreate() override;
    Engine::Subscription Follow() override;

    Setup _setup;
};

/// Counts down the two seconds before an ad that the player has not asked for.
class InterstitialAdTime final : public Engine::Component {
public:
    struct Setup {
        Engine::Text& TimerDisplay;
    };
    explicit InterstitialAdTime(Setup setup) : _timerDisplay(setup.TimerDisplay) {}

    void Open();
    void Close();

    Engine::Event<> Ready;

private:
    static constexpr int Seconds = 2;

    Engine::Task<void> CountDown();

    Engine::Text& _timerDisplay;
    Engine::JobHandle _countdown;
};

} // namespace UI

namespace Disabling {

/// On once ads are removed.
class DisabledAdsState final : public Switches::Common::State {
    void OnCreate() override;
};

} // namespace Disabling

} // namespace Zelt::Ads
