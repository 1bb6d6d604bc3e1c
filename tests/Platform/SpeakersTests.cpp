#include "Engine/Audio/Score.h"
#include "Platform/Speakers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;

const Engine::Score Arpeggio{.BeatsPerMinute = 120,
                             .Beats = 4,
                             .TailSeconds = 0.5F,
                             .Tracks = {{.Instrument = {{{1, 0.5F, 1}}}, .StepsPerBeat = 1, .Bars = {"A4 C5 E5 A5"}}}};

/// Feeds the voice until it ends, and checks that it went on from where it was without skipping anything.
void PlaysOnToItsEnd(Speakers& speakers, const Engine::IVoice& voice, const Engine::AudioClip& clip) {
    float time = voice.Time();
    const auto resumed = std::chrono::steady_clock::now();
    const auto end = resumed + 10s;
    while (voice.IsPlaying() && std::chrono::steady_clock::now() < end) {
        speakers.Feed();
        EXPECT_GE(voice.Time(), time);
        time = voice.Time();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FLOAT_EQ(voice.Time(), clip.Length());
    EXPECT_GT(std::chrono::steady_clock::now() - resumed, std::chrono::duration<float>(clip.Length() - 0.45F - time));
}

/// Until the device has answered, or for ten seconds.
bool Opens(Speakers& speakers) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!speakers.IsOpen() && std::chrono::steady_clock::now() < end) {
        speakers.Feed();
        std::this_thread::sleep_for(10ms);
    }
    return speakers.IsOpen();
}

TEST(Speakers, StreamedVoicePlaysToItsEndThroughAStall) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const Engine::AudioClip clip(Arpeggio);
    Speakers speakers;
    ASSERT_TRUE(Opens(speakers));
    const std::unique_ptr<Engine::IVoice> voice = speakers.Play(clip, 0.25F, 1);

    // Longer than the queue lasts: the voice falls silent, and goes on where it was once it is fed again.
    // The device's mixer may have taken a period of it already, on its own thread.
    EXPECT_NEAR(voice->Time(), 0.25F, 0.05F);
    std::this_thread::sleep_for(1500ms);
    speakers.Feed();
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NEAR(voice->Time(), 1.25F, 0.2F);
    PlaysOnToItsEnd(speakers, *voice, clip);
}

TEST(Speakers, VoicesKeepTimeUntilADeviceThatAnswersLateAndGoOnPlayingOnIt) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const Engine::AudioClip clip(Arpeggio);
    std::promise<void> answer;
    std::atomic<bool> hasAnswered = false;
    Speakers speakers([waiting = answer.get_future().share(), &hasAnswered]() mutable {
        waiting.wait_for(10s);
        hasAnswered = true;
        return Speakers::OpenDefault();
    });
    // The speakers did not wait for the device.
    EXPECT_FALSE(hasAnswered);
    const std::unique_ptr<Engine::IVoice> music = speakers.Play(clip, 0.25F, 1);
    std::this_thread::sleep_for(300ms);
    speakers.Feed();
    EXPECT_FALSE(speakers.IsOpen());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.55F, 0.1F);

    answer.set_value();
    ASSERT_TRUE(Opens(speakers));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.55F, 0.2F);
    const std::unique_ptr<Engine::IVoice> click = speakers.Play(clip, 2, 1);
    PlaysOnToItsEnd(speakers, *music, clip);
    EXPECT_FALSE(click->IsPlaying());
}

} // namespace
} // namespace Platform
