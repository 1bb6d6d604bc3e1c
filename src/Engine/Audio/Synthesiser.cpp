#include "Engine/Audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

/// Notes off the beat are played this much more softly.
constexpr float OffBeatLoudness = 0.8F;
/// The share of the tail over which it is faded to nothing.
constexpr float TailFade = 0.5F;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

std::vector<float> Tone(const Instrument& instrument, int pitch, float seconds) {
    std::vector<float> tone(Samples(seconds + instrument.Release));
    for (const Vector3 partial : instrument.Partials) {
        const double frequency = 440 * std::exp2(pitch / 12.0) * partial.x;
        if (frequency >= SampleRate / 2.0) {
            continue;
        }
        // A fading sine wave follows from its last two samples. After ten times its fading time it is inaudible.
        const double angle = 2 * std::numbers::pi * frequency / SampleRate;
        const double fade = std::exp(-1.0 / (partial.z * SampleRate));
        const double feedback = 2 * fade * std::cos(angle);
        double now = 0;
        double next = partial.y * fade * std::sin(angle);
        for (std::size_t i = 0, end = std::min(tone.size(), Samples(10 * partial.z)); i < end; ++i) {
            tone[i] += static_cast<float>(now);
            now = std::exchange(next, feedback * next - fade * fade * now);
        }
    }
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float left = std::clamp(1 - (time - seconds) / instrument.Release, 0.0F, 1.0F);
        tone[i] *= std::min(time / instrument.Attack, 1.0F) * left * left;
    }
    return tone;
}

void AddTrack(std::vector<Vector2>& mix, const Score& score, const Track& track) {
    const double beatSeconds = 60.0 / score.BeatsPerMinute;
    const float pan = (track.Pan + 1) * std::numbers::pi_v<float> / 4;
    const Vector2 sides = Vector2(std::cos(pan), std::sin(pan)) * std::numbers::sqrt2_v<float> * track.Volume;
    const int roundSteps = track.StepCount();
    std::map<std::pair<int, int>, std::vector<float>> tones;

    for (const Note& note : track.Notes()) {
        std::vector<float>& tone = tones[{note.Pitch, note.Length}];
        if (tone.empty()) {
            tone =
                Tone(track.Instrument, note.Pitch, static_cast<float>(note.Length * beatSeconds / track.StepsPerBeat));
        }
        for (int step = note.Start; step < score.Beats * track.StepsPerBeat; step += roundSteps) {
            const bool isOnBeat = step % track.StepsPerBeat == 0;
            const double beat = static_cast<double>(step) / track.StepsPerBeat + (isOnBeat ? 0 : score.Swing);
            const Vector2 gain = sides * (isOnBeat ? 1 : OffBeatLoudness);
            const std::size_t start = Samples(beat * beatSeconds);
            for (std::size_t i = 0; i < tone.size() && start + i < mix.size(); ++i) {
                mix[start + i] += gain * tone[i];
            }
        }
    }
}

/// A room: four delay lines that feed one another and lose their treble as they do.
void AddReverb(std::vector<Vector2>& mix, float amount) {
    constexpr std::array<std::size_t, 4> Delays{1187, 1553, 2011, 2549};
    constexpr float Feedback = 0.78F;
    constexpr float Brightness = 0.55F;
    std::vector<Vector4> lines(4096, Vector4(0));
    const std::size_t wrap = lines.size() - 1;
    Vector4 echo(0);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const Vector4 delayed{lines[(i - Delays[0]) & wrap].x, lines[(i - Delays[1]) & wrap].y,
                              lines[(i - Delays[2]) & wrap].z, lines[(i - Delays[3]) & wrap].w};
        echo += (delayed - echo) * Brightness;
        const Vector4 scattered = echo - (echo.x + echo.y + echo.z + echo.w) / 2;
        lines[i & wrap] = scattered * Feedback + Vector4(mix[i], -mix[i].y, mix[i].x) * 0.5F;
        mix[i] += Vector2(echo.x + echo.z, echo.y + echo.w) * amount;
    }
}

} // namespace

std::vector<Vector2> Synthesise(const Score& score) {
    std::vector<Vector2> mix(Samples(score.EndingTime() + score.TailSeconds), Vector2(0));
    for (const Track& track : score.Tracks) {
        AddTrack(mix, score, track);
    }
    if (score.Reverb > 0) {
        AddReverb(mix, score.Reverb);
    }
    const auto fadeSamples = static_cast<float>(Samples(score.TailSeconds * TailFade) + 1);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float fade = std::min(static_cast<float>(mix.size() - 1 - i) / fadeSamples, 1.0F);
        mix[i] = glm::clamp(mix[i] * fade, -1.0F, 1.0F);
    }
    return mix;
}

} // namespace Engine
