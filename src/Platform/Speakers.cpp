#include "Platform/Speakers.h"

#include "Engine/Audio/Synthesiser.h"
#include "Platform/System.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

namespace Platform {

namespace {

class Voice final : public Engine::IVoice, Engine::Pinned {
public:
    Voice(ALuint buffer, float fromSeconds, float volume) {
        alGenSources(1, &_source);
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
        alSourcef(_source, AL_GAIN, volume);
        alSourcePlay(_source);
    }

    ~Voice() override { alDeleteSources(1, &_source); }

    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    float Time() const override {
        ALfloat seconds = 0;
        alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

private:
    ALuint _source = 0;
};

} // namespace

std::unique_ptr<Speakers> Speakers::Open() {
    const DriverStartUp startUp;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Speakers>(new Speakers(device, context));
}

Speakers::~Speakers() {
    for (const auto& [score, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::unique_ptr<Engine::IVoice> Speakers::Play(const Engine::AudioClip& clip, float fromSeconds, float volume) {
    return std::make_unique<Voice>(BufferOf(clip), fromSeconds, volume);
}

void Speakers::SetPaused(bool isPaused) {
    (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
}

unsigned Speakers::BufferOf(const Engine::AudioClip& clip) {
    unsigned& buffer = _buffers[&clip.Score()];
    if (buffer == 0) {
        using Frame = glm::vec<2, std::int16_t>;
        const std::vector<Engine::Vector2> samples = Engine::Synthesise(clip.Score());
        std::vector<Frame> frames(samples.size());
        std::ranges::transform(samples, frames.begin(), [](Engine::Vector2 each) { return Frame(each * 32767.0F); });
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(), static_cast<ALsizei>(frames.size() * sizeof(Frame)),
                     Engine::SampleRate);
    }
    return buffer;
}

} // namespace Platform
