/*
 * Renders scores into arrays of stereo samples and measures the numbers, so no test here needs a
 * sound device or a listener. Two helpers turn a span of samples into one figure each, for
 * loudness and for clicks. A whole render by Synthesise is the reference against which block-wise
 * and mid-score renders are compared, and from which the loop's join is built. The first test
 * instead follows the play time of a source through frames.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Synthesiser.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {
namespace {

// Root mean square over both channels: half of the dot product is the mean of the two squares, so
// samples of (0.5, 0.5) give 0.5. The span must not be empty, as the sum is divided by its size.
float Loudness(std::span<const Vector2> samples) {
    float sum = 0;
    for (const Vector2 sample : samples) {
        sum += glm::dot(sample, sample) / 2;
    }
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

/// A click is a sharp bend in the wave.
float SharpestBend(std::span<const Vector2> samples) {
    // The second difference is 0 on a straight ramp such as 0, 0.1, 0.2, and 0.5 on a jump such as
    // 0, 0, 0.5. Fewer than three samples give 0.
    float sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        sharpest = std::max(sharpest, glm::length(samples[i] - 2.0F * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

TEST(Audio, SilentSourceFollowsFrameTime) {
    Support::TestRun run;
    const AudioClip& clip = AudioClip::Load("Audio/Music");
    auto& source = run.Root().AddChild("Source").Add<AudioSource>({.Clip = &clip});
    source.SetTime(clip.Length() - 2);
    source.Play();
    run.Wait(1);
    // Time spent away must not count: of the two seconds left in the clip, only the one waited for
    // is used up.
    run.Away(100);
    EXPECT_NEAR(source.Time(), clip.Length() - 1, 0.01F);
    run.Wait(1.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST(Audio, NotesSoundAtTheirPitchAndTime) {
    const std::vector<Vector2> samples =
        Synthesise({.Beats = 3, .Tracks = {{.Instrument = {{{1, 0.5F, 9}}}, .StepsPerBeat = 1, .Bars = {". Bb3 -"}}}});
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Counts upward crossings, one to a wave. A sample of exactly 0 counts as above, so no
        // crossing is counted twice.
        waves += samples[i - 1].x < 0 && samples[i].x >= 0 ? 1 : 0;
    }
    EXPECT_EQ(Loudness(std::span(samples).first(SampleRate)), 0);
    // The note starts on the second beat and is held through the third: two seconds at 233.08 Hz,
    // or about 466 waves.
    EXPECT_NEAR(waves, 2 * 233.08, 1.5);
}

TEST(Audio, ScoreSoundsTheSameInBlocksAndFromAnyPoint) {
    const Support::TestRun run;
    const Score& score = AudioClip::Load("Audio/Music").Score();
    const std::vector<Vector2> whole = Synthesise(score);
    const auto largestDifference = [&](std::span<const Vector2> part, std::size_t from) {
        float largest = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            largest = std::max(largest, glm::length(part[i] - whole[from + i]));
        }
        return largest;
    };

    Synthesiser inBlocks(score);
    // The room for 100 more samples makes the last block come back short, which ends the loop, and
    // would reveal a render that runs on too long.
    std::vector<Vector2> played(whole.size() + 100);
    std::size_t count = 0;
    // Sizes go 1, 3, 9 and so on to 2187, then wrap to 2560 and 3679, so block borders fall at
    // uneven places.
    for (std::size_t block = 1; count < played.size(); block = block * 3 % 4001) {
        const std::size_t made =
            inBlocks.Render(std::span(played).subspan(count, std::min(block, played.size() - count)));
        count += made;
        if (made < block) {
            break;
        }
    }
    // This has to stop the test on failure, because a larger count would make the comparison below
    // read past the end of the whole.
    ASSERT_EQ(count, whole.size());
    EXPECT_LT(largestDifference(std::span(played).first(count), 0), 1e-6F);

    // In the middle of held notes and of the room's echo, and in the tail.
    for (const double from : {0.5, 20.25, score.EndingTime() + 0.1}) {
        Synthesiser later(score, from);
        const std::size_t start = later.Position();
        EXPECT_EQ(start, static_cast<std::size_t>(std::lround(from * SampleRate)));
        std::vector<Vector2> part(SampleRate);
        EXPECT_LT(largestDifference(std::span(part).first(later.Render(part)), start), 0.005F) << from;
    }
}

TEST(Audio, MusicLoopsWithoutGapOrClick) {
    const Support::TestRun run;
    const AudioClip& clip = AudioClip::Load("Audio/Music");
    const std::vector<Vector2> round = Synthesise(clip.Score());
    const auto ending = static_cast<std::size_t>(clip.EndingTime() * SampleRate);
    EXPECT_LT(std::ranges::max(round, {}, [](Vector2 each) { return each.x; }).x, 0.9F);

    // The next round starts with the first frame after the ending, which may be a slow one.
    for (const std::size_t lateness : {0, SampleRate / 15}) {
        // The seam holds the last second before the ending and then the tail. Silence is added
        // after it, and the next round is mixed over both from one second in, plus the lateness.
        std::vector<Vector2> seam(round.begin() + static_cast<std::ptrdiff_t>(ending - SampleRate), round.end());
        seam.resize(seam.size() + SampleRate, Vector2(0));
        for (std::size_t i = SampleRate + lateness; i < seam.size(); ++i) {
            seam[i] += round[i - SampleRate - lateness];
        }
        // The music's own sharpest bend sets the limit, so the join may be no harsher than what is
        // heard within a round.
        EXPECT_LE(SharpestBend(seam), SharpestBend(std::span(round).subspan(SampleRate, ending - SampleRate)));
        constexpr std::size_t Moment = SampleRate / 50;
        // Looks at fiftieths of a second from half a second before the join to half a second after
        // it, since a short gap would vanish in a longer average.
        for (std::size_t i = SampleRate / 2; i < SampleRate * 3 / 2; i += Moment) {
            EXPECT_GT(Loudness(std::span(seam).subspan(i, Moment)), Loudness(round) / 4);
        }
    }
}

} // namespace
} // namespace Engine
