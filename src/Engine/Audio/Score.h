#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Storage/Record.h"

namespace Engine {

/// A sum of sine waves under an envelope. Times are seconds.
struct Instrument {
    /// Each as the multiple of the note's frequency, its loudness, and the time in which it fades to about a third.
    std::vector<Vector3> Partials;
    float Attack = 0.005F;
    /// How long the sound takes to end once its note has.
    float Release = 0.1F;
};
BOOST_DESCRIBE_STRUCT(Instrument, (), (Partials, Attack, Release))

struct Note {
    /// In steps.
    int Start = 0;
    int Length = 1;
    /// Semitones above the A of 440 Hz.
    int Pitch = 0;
};

struct Track {
    static constexpr std::string_view OptionalKeys[] = {"Pan"};

    /// The notes of one round, in order.
    std::vector<Note> Notes() const;
    int StepCount() const;
    void Validate() const;

    std::string Name;
    Engine::Instrument Instrument;
    float Volume = 1;
    /// From -1, the left, to 1.
    float Pan = 0;
    int StepsPerBeat = 2;
    /// A word for each step: a note ("F#4", "Bb3"), a chord ("C4+E4+G4"), "-" to hold and "." to rest. A "|" is only
    /// for the eye. A track that is shorter than its score repeats.
    std::vector<std::string> Bars;
};
BOOST_DESCRIBE_STRUCT(Track, (), (Name, Instrument, Volume, Pan, StepsPerBeat, Bars))

struct Score {
    static constexpr std::string_view OptionalKeys[] = {"Swing", "Reverb"};

    float EndingTime() const { return static_cast<float>(Beats) * 60 / BeatsPerMinute; }
    void Validate() const;

    float BeatsPerMinute = 60;
    int Beats = 1;
    /// How long the sound goes on after the last beat.
    float TailSeconds = 0;
    /// The share of a beat by which notes off the beat come late.
    float Swing = 0;
    float Reverb = 0;
    std::vector<Track> Tracks;
};
BOOST_DESCRIBE_STRUCT(Score, (), (BeatsPerMinute, Beats, TailSeconds, Swing, Reverb, Tracks))

} // namespace Engine
