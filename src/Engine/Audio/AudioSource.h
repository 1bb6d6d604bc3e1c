#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string_view>

namespace Engine {

struct Score;

/// A piece of sound, by its resource path: "Audio/Music" is the score content/Audio/Music.json.
class AudioClip {
public:
    /// Reads the score once for the run. Only an output turns it into samples.
    static const AudioClip& Load(std::string_view path);

    explicit AudioClip(const Engine::Score& score);

    const Engine::Score& Score() const { return *_score; }
    /// Seconds, with the tail in which the last notes die away.
    float Length() const { return _length; }
    /// Seconds up to the end of the last bar: where the next round of a loop begins.
    float EndingTime() const { return _endingTime; }

private:
    const Engine::Score* _score;
    float _length;
    float _endingTime;
};

/// One playing of a clip on a sound device. Destroying it silences it.
class IVoice {
public:
    virtual ~IVoice() = default;
    virtual bool IsPlaying() const = 0;
    /// Seconds into the clip.
    virtual float Time() const = 0;
};

/// A sound device.
class IAudioOutput {
public:
    /// Null in a silent run. The host sets it, and keeps the output alive for longer than the application.
    static IAudioOutput*& Current();

    virtual ~IAudioOutput() = default;
    virtual std::unique_ptr<IVoice> Play(const AudioClip& clip, float fromSeconds, float volume) = 0;
};

/// Plays clips. Without an output it is silent, and its position follows frame time. It stops when it is disabled.
class AudioSource final : public Component {
public:
    struct Setup {
        const AudioClip* Clip = nullptr;
        float Volume = 1;
    };

    explicit AudioSource(Setup setup) : _setup(setup) {}

    const AudioClip* Clip() const { return _setup.Clip; }

    /// Plays the clip from the position set since the last Play or Stop, or else from its start.
    void Play();
    /// Also goes back to the start.
    void Stop();
    /// False again once the clip has run out.
    bool IsPlaying() const;
    /// The position in seconds; 0 once the clip has run out.
    float Time() const;
    void SetTime(float seconds);

    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(const AudioClip& clip);

    /// Raised by PlayOneShot, also in a silent run.
    Event<const AudioClip&> OneShotPlayed;

private:
    void OnDisable() override;
    std::unique_ptr<IVoice> Voice(const AudioClip& clip, float fromSeconds) const;

    Setup _setup;
    float _startTime = 0;
    std::unique_ptr<IVoice> _voice;
    std::vector<std::unique_ptr<IVoice>> _oneShots;
};

} // namespace Engine
