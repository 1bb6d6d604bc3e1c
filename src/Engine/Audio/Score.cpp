/*
 * Turns the words of a track's bars into notes, and checks tracks and scores. Steps splits the
 * bars into words; Notes gives each word one step and reads its pitches, and StepCount counts the
 * same words, so the two agree. The checks turn away values that the synthesiser would divide by.
 */
#include "Engine/Audio/Score.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <sstream>

namespace Engine {

namespace {

std::vector<std::string> Steps(const std::vector<std::string>& bars) {
    std::vector<std::string> steps;
    for (const std::string& bar : bars) {
        std::istringstream words(bar);
        for (std::string word; words >> word;) {
            if (word != "|") {
                steps.push_back(word);
            }
        }
    }
    return steps;
}

// A letter's place in Scale is its distance from C in semitones, and 9 is the place of A. "F#4" is
// 5 - 9 + 1 + 0 = -3, and "Bb3" is 11 - 9 - 1 - 12 = -11.
int Pitch(std::string_view name) {
    constexpr std::string_view Scale = "C D EF G A B";
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (name.size() != (isAltered ? 3 : 2) || Scale.find(name[0]) == Scale.npos || name.back() < '0' ||
        name.back() > '9') {
        throw Error("\"{}\" is not a note such as \"F#4\"", name);
    }
    const int alteration = name[1] == '#' ? 1 : -1;
    return static_cast<int>(Scale.find(name[0])) - 9 + (isAltered ? alteration : 0) + 12 * (name.back() - '4');
}

} // namespace

std::vector<Note> Track::Notes() const {
    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    int step = 0;
    for (const std::string& word : Steps(Bars)) {
        if (word == "-") {
            // A hold lengthens the whole chord: "C4+E4 -" gives two notes of length 2. After a
            // rest firstSounding equals the note count, so a hold changes nothing.
            for (std::size_t i = firstSounding; i < notes.size(); ++i) {
                ++notes[i].Length;
            }
        } else {
            firstSounding = notes.size();
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({.Start = step, .Pitch = Pitch(name)});
            }
        }
        ++step;
    }
    return notes;
}

int Track::StepCount() const {
    return static_cast<int>(Steps(Bars).size());
}

void Track::Validate() const {
    const bool doPartialsFade = std::ranges::all_of(Instrument.Partials, [](Vector3 each) { return each.z > 0; });
    if (StepsPerBeat < 1 || Instrument.Attack <= 0 || Instrument.Release <= 0 || !doPartialsFade) {
        throw Error("StepsPerBeat and the instrument's times must be above 0");
    }
    // Notes also throws on a misspelt note. A track with a note has a step too, which
    // Score::Validate needs for its divisor.
    if (Notes().empty()) {
        throw Error("the track has no notes");
    }
}

void Score::Validate() const {
    if (BeatsPerMinute <= 0 || Beats < 1 || TailSeconds < 0 || Swing < 0) {
        throw Error("BeatsPerMinute and Beats must be above 0, and TailSeconds and Swing not below");
    }
    for (const Track& track : Tracks) {
        // Rounds must be whole: in 16 beats of 2 steps, a track of 8 steps fits four times, and
        // one of 12 is refused.
        if (Beats * track.StepsPerBeat % track.StepCount() != 0) {
            throw Error("the {} steps of \"{}\" do not fit into {} beats", track.StepCount(), track.Name, Beats);
        }
    }
}

} // namespace Engine
