#pragma once

#include "Zelt/Switches/States.h"

namespace Zelt::AudioSource {

/// Binds two switches to the music and the sounds.
class AudioSettingsDisplay final : public Engine::Component {
public:
    struct Setup {
        Switches::ClickerSwitch& MusicSwitch;
        Switches::ClickerSwitch& SoundSwitch;
    };

    explicit AudioSettingsDisplay(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    Setup _setup;
};

} // namespace Zelt::AudioSource

namespace Zelt::Settings {

/// Binds a switch and its button to whether characters move their limbs.
class AnimationsSettingsDisplay final : public Engine::Component {
public:
    struct Setup {
        Switches::Common::Switch& Switch;
        Engine::Button& ChangeButton;
    };

    explicit AnimationsSettingsDisplay(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    Setup _setup;
    Common::Values::BoolValue* _value = nullptr;
};

} // namespace Zelt::Settings
