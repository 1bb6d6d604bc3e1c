/*
 * Keeps the wanted state of music and sound in step with the game settings and does the playing.
 * Audio passes the music flag on to Music, whose frame callback then starts, loops and hands over
 * between two sources. Sounds are single shots that check their own flag.
 */
#include "Zelt/AudioSource/Audio.h"

#include "Engine/Audio/AudioSource.h"
#include "Zelt/Settings/GameSettings.h"

namespace Zelt::AudioSource {

using Settings::GameSettings;

bool Music::IsPlaying() const {
    return _activeSource->IsPlaying();
}

void Music::Play() {
    if (!_isPlay) {
        StopSources();
    } else if (!IsPlaying()) {
        _activeSource->Play();
    }
}

void Music::Restart() {
    StopSources();
    _activeSourceTime = 0;
}

void Music::OnEnable() {
    EveryFrame([this](float) {
        if (_isPlay) {
            KeepLooping();
        }
    });
}

void Music::KeepLooping() {
    // After Restart the stored time is 0, so the piece begins anew; after another halt it resumes
    // where the last frame left it.
    if (!IsPlaying()) {
        StopSources();
        PlayFrom(_activeSourceTime);
    }
    _activeSourceTime = _activeSource->Time();
    // With an ending time of 60 and a piece of 64 seconds, the sources swap at 60: the new one
    // starts from 0 while the old one plays its last 4 seconds.
    if (_activeSourceTime >= _endingTime) {
        _activeSourceTime = 0;
        std::swap(_activeSource, _inactiveSource);
        PlayFrom(0);
    } else if (_inactiveSource->Time() < _endingTime) {
        _inactiveSource->Stop();
    }
}

void Music::StopSources() const {
    _activeSource->Stop();
    _inactiveSource->Stop();
}

void Music::PlayFrom(float seconds) const {
    _activeSource->SetTime(seconds);
    _activeSource->Play();
}

void Audio::PlaySound(const Engine::AudioClip* clip) const {
    if (_isPlaySound && clip != nullptr) {
        _setup.AudioSourceSound.PlayOneShot(*clip);
    }
}

void Audio::SetActiveMusic(bool isActive) const {
    if (isActive != IsPlayMusic()) {
        // The flag goes first, because PlayMusic reads it to choose between starting and stopping.
        _setup.Music.SetPlay(isActive);
        GameSettings::Instance().IsMusicOn = isActive;
        PlayMusic();
    }
}

void Audio::SetActiveSound(bool isActive) {
    if (std::exchange(_isPlaySound, isActive) != isActive) {
        GameSettings::Instance().IsSoundOn = isActive;
    }
}

void Audio::OnAwake() {
    if (GameSettings::IsLoaded()) {
        ApplySettings();
    } else {
        ListenOnce(GameSettings::Loaded(), [this] { ApplySettings(); });
    }
}

void Audio::ApplySettings() {
    const GameSettings& settings = GameSettings::Instance();
    // Sets only the wish; the next frame of an enabled Music acts on it.
    _setup.Music.SetPlay(settings.IsMusicOn);
    _isPlaySound = settings.IsSoundOn;
}

void MusicLauncher::OnCreate() {
    if (const Audio& audio = Audio::Instance(); !audio.IsPlayingMusic()) {
        audio.PlayMusic();
    }
}

} // namespace Zelt::AudioSource
