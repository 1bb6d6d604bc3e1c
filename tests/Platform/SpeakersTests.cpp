#include "Engine/Audio/Score.h"
#include "Platform/Speakers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;

TEST(Speakers, StreamedVoicePlaysToItsEndThroughAStall) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const Engine::Score score{.BeatsPerMinute = 120,
                              .Beats = 4,
                              .TailSeconds = 0.5F,
                              .Tracks = {{.Instrument = {{{1, 0.5F, 1}}}, .StepsPerBeat = 1, .Bars = {"A4 C5 E5 A5"}}}};
    const Engine::AudioClip clip(score);
    const std::unique_ptr<Speakers> speakers = Speakers::Open();
    ASSERT_TRUE(speakers);
    const std::unique_ptr<Engine::IVoice> voice = speakers->Play(clip, 0.25F, 1);

    // Longer than the queue lasts: the voice falls silent, and goes on where it was once it is fed again.
    float time = voice->Time();
    EXPECT_FLOAT_EQ(time, 0.25F);
    std::this_thread::sleep_for(1500ms);
    speakers->Feed();
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NEAR(voice->Time(), 1.25F, 0.2F);
    const auto resumed = std::chrono::steady_clock::now();
    const auto end = resumed + 10s;
    while (voice->IsPlaying() && std::chrono::steady_clock::now() < end) {
        speakers->Feed();
        EXPECT_GE(voice->Time(), time);
        time = voice->Time();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FLOAT_EQ(voice->Time(), clip.Length());
    // Nothing was skipped.
    EXPECT_GT(std::chrono::steady_clock::now() - resumed, 800ms);
}

} // namespace
} // namespace Platform
