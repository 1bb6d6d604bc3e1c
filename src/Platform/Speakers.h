#pragma once

#include "Engine/Audio/AudioSource.h"

#include <AL/alc.h>

#include <map>

namespace Platform {

/// Sound through OpenAL. It serves one run of the application, and outlives it.
class Speakers final : public Engine::IAudioOutput, Engine::Pinned {
public:
    /// Null if the machine has no sound device.
    static std::unique_ptr<Speakers> Open();

    ~Speakers() override;

    std::unique_ptr<Engine::IVoice> Play(const Engine::AudioClip& clip, float fromSeconds, float volume) override;
    /// Holds every voice where it is, and lets the device rest.
    void SetPaused(bool isPaused);

private:
    Speakers(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    unsigned BufferOf(const Engine::AudioClip& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<const Engine::Score*, unsigned> _buffers;
};

} // namespace Platform
