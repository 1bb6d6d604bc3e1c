#pragma once

#include "Engine/Audio/Score.h"

#include <span>

namespace Engine {

inline constexpr int SampleRate = 32000;

/// Plays a score into samples, a block at a time and from any point of it: left and right, from -1 to 1. They end in
/// silence, with the score's tail. What it keeps is a few notes and a room, however long the score.
class Synthesiser {
public:
    /// The score must outlive it.
    explicit Synthesiser(const Score& score, double fromSeconds = 0);

    /// Of the whole score.
    std::size_t SampleCount() const { return _count; }
    std::size_t Position() const { return _position; }
    /// Fills the block with the samples that come next, and returns how many there were: fewer only at the end.
    std::size_t Render(std::span<Vector2> block);

private:
    /// One playing of a note.
    struct Strike {
        std::size_t Start;
        std::size_t Length;
        /// Seconds until the note is let go.
        float Held;
        const Engine::Instrument* Instrument;
        int Pitch;
        Vector2 Gain;
    };

    /// A fading sine wave, which follows from its last two samples.
    struct Partial {
        double Now;
        double Next;
        double Feedback;
        double FadeSquared;
        /// After ten times its fading time it is inaudible.
        std::size_t End;
    };

    struct Sounding {
        std::size_t Strike;
        /// Samples since it began.
        std::size_t Age;
        std::vector<Partial> Partials;
    };

    /// A room: four delay lines that feed one another and lose their treble as they do.
    struct Room {
        std::vector<Vector4> Lines = std::vector<Vector4>(4096, Vector4(0));
        Vector4 Echo{0};
    };

    void Begin(std::size_t strike, std::size_t age);
    Vector2 Next();

    float _reverb;
    std::size_t _count;
    std::size_t _fadeSamples;
    std::vector<Strike> _strikes;
    std::size_t _nextStrike = 0;
    std::vector<Sounding> _sounding;
    Room _room;
    std::size_t _position = 0;
};

/// All of a score at once.
std::vector<Vector2> Synthesise(const Score& score);

} // namespace Engine
