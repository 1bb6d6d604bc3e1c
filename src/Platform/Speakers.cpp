#include "Platform/Speakers.h"

#include "Engine/Audio/Synthesiser.h"
#include "Platform/System.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace Platform {

namespace {

/// A second ahead of the device, in blocks of an eighth, which covers a frame that takes long.
constexpr std::size_t BlockCount = 8;
constexpr std::size_t BlockSamples = Engine::SampleRate / BlockCount;

} // namespace

/// A source that is fed blocks of a score as it plays them.
class Speakers::Voice final : public Engine::IVoice, Engine::Pinned {
public:
    Voice(Speakers& speakers, const Engine::Score& score, float fromSeconds, float volume)
        : _speakers(speakers), _synthesiser(score, fromSeconds), _firstSample(_synthesiser.Position()) {
        alGenSources(1, &_source);
        alGenBuffers(static_cast<ALsizei>(_blocks.size()), _blocks.data());
        alSourcef(_source, AL_GAIN, volume);
        for (const ALuint block : _blocks) {
            Queue(block);
        }
        alSourcePlay(_source);
        _speakers._voices.push_back(this);
    }

    ~Voice() override {
        std::erase(_speakers._voices, this);
        alDeleteSources(1, &_source);
        alDeleteBuffers(static_cast<ALsizei>(_blocks.size()), _blocks.data());
    }

    bool IsPlaying() const override { return _playedSamples + PlayingSample() < Length(); }

    float Time() const override {
        return static_cast<float>(_firstSample + std::min(_playedSamples + PlayingSample(), Length())) /
               Engine::SampleRate;
    }

    void Feed() {
        ALint played = 0;
        alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint block = 0;
            alSourceUnqueueBuffers(_source, 1, &block);
            ALint bytes = 0;
            alGetBufferi(block, AL_SIZE, &bytes);
            _playedSamples += static_cast<std::size_t>(bytes) / sizeof(Frame);
            Queue(block);
        }
        // A frame that took longer than what was queued leaves the source stopped, with more to play.
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        ALint queued = 0;
        alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
        if (state == AL_STOPPED && queued > 0) {
            alSourcePlay(_source);
        }
    }

private:
    using Frame = glm::vec<2, std::int16_t>;

    std::size_t Length() const { return _synthesiser.SampleCount() - _firstSample; }

    std::size_t PlayingSample() const {
        ALint offset = 0;
        alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
        return static_cast<std::size_t>(offset);
    }

    void Queue(ALuint block) {
        std::array<Engine::Vector2, BlockSamples> samples;
        const std::size_t count = _synthesiser.Render(samples);
        if (count == 0) {
            return;
        }
        std::array<Frame, BlockSamples> frames;
        std::transform(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count), frames.begin(),
                       [](Engine::Vector2 each) { return Frame(each * 32767.0F); });
        alBufferData(block, AL_FORMAT_STEREO16, frames.data(), static_cast<ALsizei>(count * sizeof(Frame)),
                     Engine::SampleRate);
        alSourceQueueBuffers(_source, 1, &block);
    }

    Speakers& _speakers;
    Engine::Synthesiser _synthesiser;
    std::size_t _firstSample;
    /// Of those taken off the queue.
    std::size_t _playedSamples = 0;
    ALuint _source = 0;
    std::array<ALuint, BlockCount> _blocks{};
};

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
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::unique_ptr<Engine::IVoice> Speakers::Play(const Engine::AudioClip& clip, float fromSeconds, float volume) {
    return std::make_unique<Voice>(*this, clip.Score(), fromSeconds, volume);
}

void Speakers::SetPaused(bool isPaused) {
    (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
}

void Speakers::Feed() {
    for (Voice* voice : _voices) {
        voice->Feed();
    }
}

} // namespace Platform
