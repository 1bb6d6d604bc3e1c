#pragma once

#include "Engine/Audio/AudioSource.h"

#include <AL/alc.h>

#include <vector>

namespace Platform {

/// Sound through OpenAL. It serves one run of the application, and outlives it.
///
/// Scores are played as they are synthesised, a little ahead of the device, so that a long piece of music costs no
/// more memory than a click.
class Speakers final : public Engine::IAudioOutput, Engine::Pinned {
public:
    /// Null if the machine has no sound device.
    static std::unique_ptr<Speakers> Open();

    ~Speakers() override;

    std::unique_ptr<Engine::IVoice> Play(const Engine::AudioClip& clip, float fromSeconds, float volume) override;
    /// Holds every voice where it is, and lets the device rest.
    void SetPaused(bool isPaused);
    /// Hands every voice the samples that the device has made room for. Wanted a few times a second at least.
    void Feed();

private:
    class Voice;

    Speakers(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Voice*> _voices;
};

} // namespace Platform
