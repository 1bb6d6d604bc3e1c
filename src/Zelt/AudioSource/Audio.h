#pragma once

#include "Zelt/Common/Singleton.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Zelt::AudioSource {

/// Loops a piece over two sources in turn, so that its tail rings on over its new beginning.
class Music final : public Engine::Component {
public:
    struct Setup {
        /// Both hold the piece.
        Engine::AudioSource& FirstSource;
        Engine::AudioSource& SecondSource;
        /// Seconds into the piece at which the next round begins.
        float EndingTime = 0;
    };

    explicit Music(Setup setup)
        : _activeSource(&setup.FirstSource), _inactiveSource(&setup.SecondSource), _endingTime(setup.EndingTime) {}

    /// Whether music is wanted.
    bool IsPlay() const { return _isPlay; }
    void SetPlay(bool isPlay) { _isPlay = isPlay; }
    bool IsPlaying() const;

    /// Starts the music if it is wanted, and stops it if not.
    void Play();
    /// The next frame starts from the beginning.
    void Restart();

private:
    void OnEnable() override;
    void KeepLooping();
    void StopSources() const;
    void PlayFrom(float seconds) const;

    Engine::AudioSource* _activeSource;
    Engine::AudioSource* _inactiveSource;
    float _endingTime;
    float _activeSourceTime = 0;
    bool _isPlay = false;
};

/// Plays the music and the interface's sounds as the player's settings allow. Silent until those are loaded.
class Audio final : public Common::SingletonBehaviour<Audio> {
public:
    struct Setup {
        AudioSource::Music& Music;
        Engine::AudioSource& AudioSourceSound;
    };

    explicit Audio(Setup setup) : _setup(setup) {}

    /// Null plays nothing.
    void PlaySound(const Engine::AudioClip* clip) const;
    void PlayMusic() const { _setup.Music.Play(); }
    void RestartMusic() const { _setup.Music.Restart(); }

    // These also change the settings.
    void SetActiveMusic(bool isActive) const;
    void SetActiveSound(bool isActive);

    bool IsPlayingMusic() const { return _setup.Music.IsPlaying(); }
    bool IsPlayMusic() const { return _setup.Music.IsPlay(); }
    bool IsPlaySound() const { return _isPlaySound; }

private:
    void OnAwake() override;
    void ApplySettings();

    Setup _setup;
    bool _isPlaySound = false;
};

/// Starts the music when its scene opens.
class MusicLauncher final : public Engine::Component {
    void OnCreate() override;
};

} // namespace Zelt::AudioSource
