/*
 * Renders a score to stereo samples by adding up fading sine waves. The constructor lays out each
 * playing of each note as a strike, sorted by start, and winds forward to the starting point. Next
 * then makes one sample: it begins the strikes that are due, sums the sounding ones, adds the
 * room's echo and fades the tail. Strikes, envelopes and delay lines all hang on _position, so
 * samples can be made only in order.
 */
#include "Engine/Audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

/// Notes off the beat are played this much more softly.
constexpr float OffBeatLoudness = 0.8F;
/// The share of the tail over which it is faded to nothing.
constexpr float TailFade = 0.5F;
/// Played unheard before a point that it starts from, so that the room rings there as it would have.
constexpr double RingingSeconds = 1;

// In samples, about 37 to 80 ms. Each must stay below the length of Room::Lines, or the wrapped
// index would read a newer sample.
constexpr std::array<std::size_t, 4> RoomDelays{1187, 1553, 2011, 2549};
constexpr float RoomFeedback = 0.78F;
constexpr float RoomBrightness = 0.55F;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

} // namespace

// The 1 added to _fadeSamples keeps the division in Next sound when the score has no tail.
Synthesiser::Synthesiser(const Score& score, double fromSeconds)
    : _reverb(score.Reverb),
      _count(Samples(score.EndingTime() + score.TailSeconds)),
      _fadeSamples(Samples(score.TailSeconds * TailFade) + 1) {
    const double beatSeconds = 60.0 / score.BeatsPerMinute;
    for (const Track& track : score.Tracks) {
        // Pan becomes an angle from 0 to a quarter turn, which keeps the power even. The centre
        // gives 0.707 on both sides, and the root of 2 brings that to 1; the far left gives 1.414
        // and 0.
        const float pan = (track.Pan + 1) * std::numbers::pi_v<float> / 4;
        const Vector2 sides = Vector2(std::cos(pan), std::sin(pan)) * std::numbers::sqrt2_v<float> * track.Volume;
        const int roundSteps = track.StepCount();
        for (const Note& note : track.Notes()) {
            const auto held = static_cast<float>(note.Length * beatSeconds / track.StepsPerBeat);
            // Repeats the round to the end of the score: with 8 steps a round and 16 in all, a
            // note at step 3 is struck at 3 and 11.
            for (int step = note.Start; step < score.Beats * track.StepsPerBeat; step += roundSteps) {
                const bool isOnBeat = step % track.StepsPerBeat == 0;
                // With 2 steps to a beat and a Swing of 0.1, step 3 falls on beat 1.6 instead of
                // 1.5.
                const double beat = static_cast<double>(step) / track.StepsPerBeat + (isOnBeat ? 0 : score.Swing);
                _strikes.push_back({.Start = Samples(beat * beatSeconds),
                                    .Length = Samples(held + track.Instrument.Release),
                                    .Held = held,
                                    .Instrument = &track.Instrument,
                                    .Pitch = note.Pitch,
                                    .Gain = sides * (isOnBeat ? 1 : OffBeatLoudness)});
            }
        }
    }
    // _nextStrike moves only forward, so a strike out of order would be missed.
    std::ranges::stable_sort(_strikes, {}, &Strike::Start);

    const std::size_t from = std::min(Samples(fromSeconds), _count);
    // The inner min keeps the unsigned difference from passing below 0: a start at 0.5 s winds
    // from 0, one at 5 s from 4 s.
    _position = from - std::min(from, Samples(RingingSeconds));
    // Notes struck earlier that still sound are joined in the middle. Those that start exactly at
    // _position are left to Next, or they would begin twice.
    for (; _nextStrike < _strikes.size() && _strikes[_nextStrike].Start < _position; ++_nextStrike) {
        const Strike& strike = _strikes[_nextStrike];
        if (strike.Start + strike.Length > _position) {
            Begin(_nextStrike, _position - strike.Start);
        }
    }
    while (_position < from) {
        Next();
    }
}

void Synthesiser::Begin(std::size_t index, std::size_t age) {
    const Strike& strike = _strikes[index];
    Sounding& sounding = _sounding.emplace_back(Sounding{index, age, {}});
    for (const Vector3 partial : strike.Instrument->Partials) {
        const double frequency = 440 * std::exp2(strike.Pitch / 12.0) * partial.x;
        const std::size_t end = std::min(strike.Length, Samples(10 * partial.z));
        // A wave at or above half the sample rate, 16000 Hz, would fold back as a false lower
        // tone.
        if (frequency >= SampleRate / 2.0 || age >= end) {
            continue;
        }
        // The wave is loudness * fade^n * sin(n * angle) at its nth sample.
        const double angle = 2 * std::numbers::pi * frequency / SampleRate;
        const double fade = std::exp(-1.0 / (partial.z * SampleRate));
        const auto at = [&](std::size_t n) {
            return n == 0 ? 0.0 : partial.y * std::pow(fade, n) * std::sin(static_cast<double>(n) * angle);
        };
        // Two neighbouring samples are enough to go on from: each next one is 2 * fade *
        // cos(angle) times the last, less fade squared times the one before. That spares Next a
        // sine for every sample.
        sounding.Partials.push_back({at(age), at(age + 1), 2 * fade * std::cos(angle), fade * fade, end});
    }
}

Vector2 Synthesiser::Next() {
    for (; _nextStrike < _strikes.size() && _strikes[_nextStrike].Start == _position; ++_nextStrike) {
        Begin(_nextStrike, 0);
    }
    Vector2 dry(0);
    for (Sounding& sounding : _sounding) {
        float tone = 0;
        for (Partial& partial : sounding.Partials) {
            if (sounding.Age < partial.End) {
                tone += static_cast<float>(partial.Now);
                // The new value is worked out from the old Now and Next before exchange hands the
                // old Next over to Now.
                partial.Now =
                    std::exchange(partial.Next, partial.Feedback * partial.Next - partial.FadeSquared * partial.Now);
            }
        }
        const Strike& strike = _strikes[sounding.Strike];
        const float time = static_cast<float>(sounding.Age) / SampleRate;
        // 1 while the note is held, then down to 0 over Release. Held for 0.5 s with a Release of
        // 0.1 s, it is 0.5 at 0.55 s, and squared it leaves a quarter of the loudness.
        const float left = std::clamp(1 - (time - strike.Held) / strike.Instrument->Release, 0.0F, 1.0F);
        tone *= std::min(time / strike.Instrument->Attack, 1.0F) * left * left;
        dry += strike.Gain * tone;
        ++sounding.Age;
    }
    std::erase_if(_sounding, [this](const Sounding& each) { return each.Age >= _strikes[each.Strike].Length; });

    Vector2 sample = dry;
    if (_reverb > 0) {
        std::vector<Vector4>& lines = _room.Lines;
        // A mask works because the length is a power of two. Early on the unsigned index wraps: at
        // sample 0 the first line reads 2909, which is still silent.
        const std::size_t wrap = lines.size() - 1;
        const std::size_t i = _position;
        const Vector4 delayed{lines[(i - RoomDelays[0]) & wrap].x, lines[(i - RoomDelays[1]) & wrap].y,
                              lines[(i - RoomDelays[2]) & wrap].z, lines[(i - RoomDelays[3]) & wrap].w};
        Vector4& echo = _room.Echo;
        echo += (delayed - echo) * RoomBrightness;
        // Taking half the sum from each line mixes the four without changing their total energy,
        // so it is RoomFeedback, below 1, that makes the echo die away.
        const Vector4 scattered = echo - (echo.x + echo.y + echo.z + echo.w) / 2;
        lines[i & wrap] = scattered * RoomFeedback + Vector4(dry, -dry.y, dry.x) * 0.5F;
        sample += Vector2(echo.x + echo.z, echo.y + echo.w) * _reverb;
    }
    // Reaches exactly 0 on the last sample. _position must be below _count here, which Render and
    // the constructor's loop see to.
    const float fade = std::min(static_cast<float>(_count - 1 - _position) / static_cast<float>(_fadeSamples), 1.0F);
    ++_position;
    return glm::clamp(sample * fade, -1.0F, 1.0F);
}

std::size_t Synthesiser::Render(std::span<Vector2> block) {
    const std::size_t count = std::min(block.size(), _count - _position);
    for (std::size_t i = 0; i < count; ++i) {
        block[i] = Next();
    }
    return count;
}

std::vector<Vector2> Synthesise(const Score& score) {
    Synthesiser synthesiser(score);
    std::vector<Vector2> samples(synthesiser.SampleCount());
    synthesiser.Render(samples);
    return samples;
}

} // namespace Engine
