#pragma once

#include "Engine/Audio/AudioSource.h"

#include <AL/alc.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

/// Sound through OpenAL. It serves one run of the application, and outlives it.
///
/// The device is opened on a thread of its own, since a sound server may take half a minute to answer, or never do,
/// and the game must draw and answer meanwhile. Until the device answers each voice is silent and keeps time; once it
/// does, each voice that is still playing goes on from where it is. Without a device they stay silent.
///
/// Scores are played as they are synthesised, a little ahead of the device, so that a long piece of music costs no
/// more memory than a click.
class Speakers final : public Engine::IAudioOutput, Engine::Pinned {
public:
    /// Both null if there is no device.
    struct Device {
        ALCdevice* Handle = nullptr;
        ALCcontext* Context = nullptr;
    };
    /// Runs on a thread of its own, and may take as long as it likes.
    using Opener = std::function<Device()>;

    /// The machine's default device.
    static Device OpenDefault();

    /// Returns at once, and opens the device meanwhile.
    explicit Speakers(Opener open = OpenDefault);
    ~Speakers() override;

    std::unique_ptr<Engine::IVoice> Play(const Engine::AudioClip& clip, float fromSeconds, float volume) override;
    /// Holds every voice where it is, and lets the device rest.
    void SetPaused(bool isPaused);
    /// Takes the device once it has answered, and hands every voice the samples that the device has made room for.
    /// Wanted a few times a second at least.
    void Feed();
    /// The device has answered, and sound plays.
    bool IsOpen() const { return _device.Handle != nullptr; }

private:
    class Voice;
    struct Opening;
    using Timer = std::chrono::steady_clock;

    /// Time that runs while the speakers are not paused, for the voices that wait for the device.
    double Seconds() const;

    std::shared_ptr<Opening> _opening;
    Device _device;
    std::vector<Voice*> _voices;
    bool _isPaused = false;
    Timer::time_point _pausedAt;
    Timer::duration _pausedFor{};
};

} // namespace Platform
