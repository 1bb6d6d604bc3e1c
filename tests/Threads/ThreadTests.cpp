// All that crosses threads. test.sh also runs this program under the thread sanitizer, so it links little.

#include "Engine/Storage/Files.h"
#include "Services/LocalAds.h"
#include "Support/TestRun.h"
#include "Zelt/Ads/Networks/AdaptiveAdapter.h"
#include "Zelt/Saving/FileSaveLoad.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Zelt::Ads::Networks::AdMob;
using Threads = std::vector<std::thread::id>;

class CrossThread : public testing::Test, public Support::TestRun {
protected:
    // Runs the ad for 5.2 seconds and closes its card without a further frame, so whatever is
    // posted to the main thread on closing is still waiting when this returns.
    static void SitThroughTheAd(TestRun& run) {
        run.Wait(5.2);
        Services::LocalAds::Current().Presenter.CloseCard();
    }
};

// Talks to the service directly, without an adapter, so the callback runs on whichever thread the
// service uses. The other thread must have finished reporting by the time the card is closed,
// because the list is read straight after.
TEST_F(CrossThread, TheStandInReportsARewardOnAnotherThread) {
    auto& service = Services::LocalAds::Current().Adaptive;
    service.Initialize();
    std::unique_ptr<IAdaptiveNetwork::IRewardedAd> ad;
    service.LoadRewardedAd("unit", "keyword", [&ad](auto loaded) { ad = std::move(loaded); });
    Frames(2);
    Threads reporters;
    ad->Show([&reporters] { reporters.push_back(std::this_thread::get_id()); });
    SitThroughTheAd(*this);
    ASSERT_EQ(reporters.size(), 1U);
    EXPECT_NE(reporters.front(), std::this_thread::get_id());
}

// The unit gets the main mailbox, which brings the reward back to this thread during a later
// frame.
TEST_F(CrossThread, TheGameHearsOfItOnTheMainThreadAndOnlyWhileItListens) {
    auto& service = Services::LocalAds::Current().Adaptive;
    service.Initialize();
    auto unit = std::make_unique<RewardAdMob>(Connection{service, "keyword", Engine::Mailbox::Main()}, "unit");
    Threads rewards;
    // The first pass keeps the unit and hears one reward. The second destroys it between the
    // report and the frames that would deliver it, so the list must still hold just that one.
    for (const bool isGoneByThen : {false, true}) {
        Frames(2);
        ASSERT_TRUE(unit->Show([&rewards] { rewards.push_back(std::this_thread::get_id()); }));
        SitThroughTheAd(*this);
        if (isGoneByThen) {
            unit.reset();
        }
        Frames(2);
        EXPECT_EQ(rewards, Threads{std::this_thread::get_id()});
    }
}

// The text is taken by value because the routine outlives the caller's temporary. The file and the
// list are references and must outlive the routine.
Engine::Routine SaveAndReadBack(Zelt::Saving::SaveFile& file, std::string text, std::vector<std::string>& read) {
    co_await file.WriteAsync(text);
    std::string back = co_await file.ReadAsync();
    read.push_back(std::move(back));
}

TEST_F(CrossThread, SavesInTheBackgroundAndAtOnceLandWholeAndInOrder) {
    constexpr std::size_t saves = 26;
    // Each save repeats a letter of its own, from a to z for the 26 saves, so a torn or mixed file
    // shows at once.
    const auto text = [](std::size_t number) { return std::string(20'000, static_cast<char>('a' + number)); };
    Zelt::Saving::SaveFile file("game");
    std::vector<std::string> read;
    // Frames that do not wait for the file thread, as the desktop's do not.
    for (std::size_t number = 0; number < saves; ++number) {
        Engine::StartRoutine(Root(), SaveAndReadBack(file, text(number), read));
        App().RunFrame(FrameSeconds);
        // Saves 0, 10 and 20 are also written at once, while background writes may still be under
        // way.
        if (number % 10 == 0) {
            file.Write(text(number));
        }
    }
    // Routines may still be waiting here; by the time this returns each must have read its save
    // back.
    App().Quit();

    ASSERT_EQ(read.size(), saves);
    for (std::size_t number = 0; number < saves; ++number) {
        const auto found = static_cast<std::size_t>(read[number].at(0) - 'a');
        // A later save may already have landed: number 3 may read back the text of 5, but not that
        // of 2.
        EXPECT_GE(found, number);
        EXPECT_TRUE(read[number] == text(found)) << number;
    }
    EXPECT_TRUE(file.Read() == text(saves - 1));
}

} // namespace
