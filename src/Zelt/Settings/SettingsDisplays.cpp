/*
 * Connects settings switches to what they control. The audio switches pass each change on to
 * Audio, while the animations button flips the stored value and the switch merely follows that
 * value.
 */
#include "Zelt/Settings/SettingsDisplays.h"

#include "Engine/Interface/Controls.h"
#include "Zelt/AudioSource/Audio.h"
#include "Zelt/Settings/GameSettings.h"

namespace Zelt {

void AudioSource::AudioSettingsDisplay::OnCreate() {
    _setup.MusicSwitch.SetState(Audio::Instance().IsPlayMusic());
    _setup.SoundSwitch.SetState(Audio::Instance().IsPlaySound());
}

void AudioSource::AudioSettingsDisplay::OnEnable() {
    ListenWhileEnabled(_setup.MusicSwitch.Changed, [](bool isOn) { Audio::Instance().SetActiveMusic(isOn); });
    ListenWhileEnabled(_setup.SoundSwitch.Changed, [](bool isOn) { Audio::Instance().SetActiveSound(isOn); });
}

void Settings::AnimationsSettingsDisplay::OnCreate() {
    // A later Init adds another value to the list and leaves this one in place, so the pointer
    // stays valid.
    _value = &GameSettings::Instance().Animations();
    ListenForLife(_setup.ChangeButton.Clicked, [this] { _value->Set(!_value->Value()); });
}

void Settings::AnimationsSettingsDisplay::OnEnable() {
    // Read again at each enabling, since changes made while disabled were not heard.
    _setup.Switch.SetState(_value->Value());
    ListenWhileEnabled(_value->ValueChanged, [this](bool isOn) { _setup.Switch.SetState(isOn); });
}

} // namespace Zelt
