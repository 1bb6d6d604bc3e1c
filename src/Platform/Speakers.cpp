#include "Platform/Speakers.h"

#include "Engine/Audio/Score.h"
#include "Engine/Audio/Synthesiser.h"
#include "Platform/System.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Platform {

namespace {

/// A second ahead of the device, in blocks of an eighth, which covers a frame that takes long.
constexpr std::size_t BlockCount = 8;
constexpr std::size_t BlockSamples = Engine::SampleRate / BlockCount;
/// Far longer than a device that answers at all takes.
constexpr std::chrono::seconds AnswerAwaitedAtTheEnd{1};

void Close(Speakers::Device device) {
    if (device.Context != nullptr) {
        if (alcGetCurrentContext() == device.Context) {
            alcMakeContextCurrent(nullptr);
        }
        alcDestroyContext(device.Context);
    }
    if (device.Handle != nullptr) {
        alcCloseDevice(device.Handle);
    }
}

} // namespace

/// Shared by the speakers and the thread that opens the device, since either may end first.
struct Speakers::Opening {
    std::mutex Mutex;
    std::condition_variable Answered;
    bool IsDone = false;
    std::optional<Device> Answer;
    bool IsAbandoned = false;
};

/// A source that is fed blocks of a score as it plays them, once there is a device to play on.
class Speakers::Voice final : public Engine::IVoice, Engine::Pinned {
public:
    Voice(Speakers& speakers, const Engine::AudioClip& clip, float fromSeconds, float volume)
        : _speakers(speakers),
          _score(clip.Score()),
          _volume(volume),
          _length(clip.Length()),
          _waitFrom(fromSeconds),
          _waitStart(speakers.Seconds()) {
        if (_speakers.IsOpen()) {
            Start(fromSeconds);
        }
        _speakers._voices.push_back(this);
    }

    ~Voice() override {
        std::erase(_speakers._voices, this);
        if (_synthesiser) {
            alDeleteSources(1, &_source);
            alDeleteBuffers(static_cast<ALsizei>(_blocks.size()), _blocks.data());
        }
    }

    bool IsPlaying() const override {
        return _synthesiser ? _playedSamples + PlayingSample() < Length() : WaitedTime() < _length;
    }

    float Time() const override {
        if (!_synthesiser) {
            return WaitedTime();
        }
        return static_cast<float>(_firstSample + std::min(_playedSamples + PlayingSample(), Length())) /
               Engine::SampleRate;
    }

    /// Plays on the device from where the voice is, unless it has ended meanwhile.
    void Arrive() {
        if (!_synthesiser && IsPlaying()) {
            Start(WaitedTime());
        }
    }

    void Feed() {
        if (!_synthesiser) {
            return;
        }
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

    void Start(float fromSeconds) {
        _synthesiser.emplace(_score, fromSeconds);
        _firstSample = _synthesiser->Position();
        alGenSources(1, &_source);
        alGenBuffers(static_cast<ALsizei>(_blocks.size()), _blocks.data());
        alSourcef(_source, AL_GAIN, _volume);
        for (const ALuint block : _blocks) {
            Queue(block);
        }
        alSourcePlay(_source);
    }

    float WaitedTime() const { return _waitFrom + static_cast<float>(_speakers.Seconds() - _waitStart); }

    std::size_t Length() const { return _synthesiser->SampleCount() - _firstSample; }

    std::size_t PlayingSample() const {
        ALint offset = 0;
        alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
        return static_cast<std::size_t>(offset);
    }

    void Queue(ALuint block) {
        std::array<Engine::Vector2, BlockSamples> samples;
        const std::size_t count = _synthesiser->Render(samples);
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
    const Engine::Score& _score;
    float _volume;
    float _length;
    /// Where it was, and when, as it began to wait for the device.
    float _waitFrom;
    double _waitStart;
    /// On the device.
    std::optional<Engine::Synthesiser> _synthesiser;
    std::size_t _firstSample = 0;
    /// Of those taken off the queue.
    std::size_t _playedSamples = 0;
    ALuint _source = 0;
    std::array<ALuint, BlockCount> _blocks{};
};

Speakers::Device Speakers::OpenDefault() {
    const DriverStartUp startUp;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return {};
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        return {};
    }
    return {device, context};
}

Speakers::Speakers(Opener open) : _opening(std::make_shared<Opening>()) {
    // Never joined: a device that never answers must not hold up the end of the run.
    std::thread([opening = _opening, open = std::move(open)] {
        const Device device = open();
        const std::scoped_lock lock(opening->Mutex);
        opening->IsDone = true;
        if (opening->IsAbandoned) {
            Close(device);
        } else {
            opening->Answer = device;
        }
        opening->Answered.notify_all();
    }).detach();
}

Speakers::~Speakers() {
    {
        // A run that ends at once, such as one whose content is wrong, would otherwise leave the program's end to tear
        // the sound library down while the thread still opens a device with it. One that answers this late is left.
        std::unique_lock lock(_opening->Mutex);
        _opening->Answered.wait_for(lock, AnswerAwaitedAtTheEnd, [this] { return _opening->IsDone; });
        _opening->IsAbandoned = true;
        if (_opening->Answer) {
            Close(*_opening->Answer);
        }
    }
    Close(_device);
}

std::unique_ptr<Engine::IVoice> Speakers::Play(const Engine::AudioClip& clip, float fromSeconds, float volume) {
    return std::make_unique<Voice>(*this, clip, fromSeconds, volume);
}

void Speakers::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) {
        return;
    }
    if (isPaused) {
        _pausedAt = Timer::now();
    } else {
        _pausedFor += Timer::now() - _pausedAt;
    }
    if (IsOpen()) {
        (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.Handle);
    }
}

void Speakers::Feed() {
    if (!IsOpen()) {
        std::optional<Device> answer;
        {
            const std::scoped_lock lock(_opening->Mutex);
            answer = std::exchange(_opening->Answer, std::nullopt);
        }
        if (!answer || answer->Handle == nullptr) {
            return;
        }
        _device = *answer;
        alcMakeContextCurrent(_device.Context);
        if (_isPaused) {
            alcDevicePauseSOFT(_device.Handle);
        }
        for (Voice* voice : _voices) {
            voice->Arrive();
        }
    }
    for (Voice* voice : _voices) {
        voice->Feed();
    }
}

double Speakers::Seconds() const {
    const Timer::time_point now = _isPaused ? _pausedAt : Timer::now();
    return std::chrono::duration<double>(now.time_since_epoch() - _pausedFor).count();
}

} // namespace Platform
