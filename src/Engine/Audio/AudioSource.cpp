/*
 * Plays clips through the current output, or merely keeps time when there is none. A source holds
 * one main voice and a list of one-shots, and both kinds are made by Voice, which hides the
 * difference from the rest. Dropping a voice is what stops it.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Score.h"
#include "Engine/Core/Statics.h"
#include "Engine/Storage/Resources.h"
#include "Engine/Timing/Clock.h"

namespace Engine {

namespace {

class SilentVoice final : public IVoice {
public:
    // The start is set back by the offset: begun at clock second 20 from second 5, it counts from
    // 15, and Time reads 5 at once.
    SilentVoice(const AudioClip& clip, float fromSeconds)
        : _start(Clock::Current().Seconds() - fromSeconds), _length(clip.Length()) {}

    bool IsPlaying() const override { return Time() < _length; }
    float Time() const override { return static_cast<float>(Clock::Current().Seconds() - _start); }

private:
    double _start;
    float _length;
};

} // namespace

const AudioClip& AudioClip::Load(std::string_view path) {
    const auto& score = Resources::Current().Load<Engine::Score>(path);
    // Keyed by the score's address. Map nodes do not move, so the reference stays good when later
    // clips are added.
    return Static<std::map<const Engine::Score*, AudioClip>>().try_emplace(&score, score).first->second;
}

AudioClip::AudioClip(const Engine::Score& score)
    : _score(&score), _length(score.EndingTime() + score.TailSeconds), _endingTime(score.EndingTime()) {}

IAudioOutput*& IAudioOutput::Current() {
    return Static<IAudioOutput*>();
}

void AudioSource::Play() {
    if (_setup.Clip != nullptr) {
        // The start position is used up here, so the next Play begins at 0 unless SetTime comes
        // first.
        _voice = Voice(*_setup.Clip, std::exchange(_startTime, 0));
    }
}

void AudioSource::Stop() {
    _voice.reset();
    _startTime = 0;
}

bool AudioSource::IsPlaying() const {
    return _voice && _voice->IsPlaying();
}

float AudioSource::Time() const {
    return IsPlaying() ? _voice->Time() : _startTime;
}

void AudioSource::SetTime(float seconds) {
    _startTime = seconds;
    if (IsPlaying()) {
        Play();
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    // Finished one-shots are dropped when the next is played, not as they end.
    std::erase_if(_oneShots, [](const auto& voice) { return !voice->IsPlaying(); });
    _oneShots.push_back(Voice(clip, 0));
    OneShotPlayed.Raise(clip);
}

void AudioSource::OnDisable() {
    Stop();
    _oneShots.clear();
}

std::unique_ptr<IVoice> AudioSource::Voice(const AudioClip& clip, float fromSeconds) const {
    if (IAudioOutput* output = IAudioOutput::Current()) {
        return output->Play(clip, fromSeconds, _setup.Volume);
    }
    return std::make_unique<SilentVoice>(clip, fromSeconds);
}

} // namespace Engine
