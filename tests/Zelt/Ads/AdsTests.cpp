/*
 * Drives three ad adapters in turn against local ad services, on the manual clock of a test run.
 * Start builds one adapter in a fresh application; after that a test steers loading and showing
 * through Service and asks for ads through Adapter. Rewards counts what the game was given, and
 * Requests on the service tells how often each unit was asked for. Loads and outcomes need frames
 * to arrive, so the tests run some before they look.
 */
#include "Services/LocalAds.h"
#include "Support/TestRun.h"
#include "Zelt/Ads/Advertisements.h"
#include "Zelt/Ads/Networks/AdaptiveAdapter.h"
#include "Zelt/Ads/Networks/PlacementAdapter.h"
#include "Zelt/Ads/Networks/StickyAdapter.h"
#include "Zelt/UI/Windows/WindowAnimations.h"

#include <gtest/gtest.h>

namespace {

using namespace Zelt::Ads;
using namespace Zelt::Ads::Networks;
using Requests = std::map<std::string, int>;
using Services::LocalAds;

/// One adapter at a time, on its stand-in. The two networks that have several units get "a" and "b".
class AdNetworks : public testing::Test, public Support::TestRun {
protected:
    // Can be called repeatedly in one test: the restart drops the former adapter and its request
    // counts, and the pointers are set anew. Any number other than 1 or 2 means the third network,
    // which has the single unit "a" and an empty banner.
    void Start(int network, bool isTestMode = false, Services::Conduct loading = {}) {
        Restart();
        Rewards = 0;
        LocalAds& services = LocalAds::Current();
        Engine::Object& ads = Root().AddChild("Ads");
        if (network == 1) {
            Service = &services.Sticky;
            Adapter = &ads.Add<YandexAds::YandexAds>(
                {ads.Add<YandexAds::BannerYandexAds>({services.Sticky, "banner", "test-banner"}),
                 ads.Add<YandexAds::RewardYandexAdsByPriority>({services.Sticky, {"a", "b"}, "test"})});
        } else if (network == 2) {
            Service = &services.Adaptive;
            auto& banner = ads.Add<AdMob::AdaptiveBannerAdmob>({services.Adaptive, "banner", "test-banner"});
            Adapter = &ads.Add<AdMob::AdMob>({services.Adaptive, banner, {"a", "b"}, "test", "keyword"});
        } else {
            Service = &services.Placement;
            Adapter = &ads.Add<VendorAds::VendorAds>({services.Placement, ads.Add<EmptyBannerAds>(), "game", "a"});
        }
        // Must come before Init, which already sends the first requests.
        Service->Loading = loading;
        Adapter->Init(isTestMode);
    }

    bool Show() {
        return Adapter->ShowRewardAds([this] { ++Rewards; });
    }

    // The frames after the closing let the outcome reach the adapter and the next load go out.
    void CloseCardAfter(double seconds) {
        Wait(seconds);
        Service->Presenter.CloseCard();
        Frames(3);
    }

    Services::LocalAdNetwork* Service = nullptr;
    AdsNetwork* Adapter = nullptr;
    int Rewards = 0;
};

TEST_F(AdNetworks, OnlyAnAdWatchedToItsEndRewardsAndTheNextIsLoadedAfterIt) {
    struct Case {
        const char* Name;
        Services::Conduct Showing;
        double Seconds;
        int Rewards;
    };
    for (const int network : {1, 2, 3}) {
        for (const Case& test : {Case{"watched", {}, 5.2, 1}, Case{"skipped", {}, 4.8, 0},
                                 Case{"failed", {.Fails = true}, 6, 0}, Case{"silent", {.NeverAnswers = true}, 6, 0}}) {
            SCOPED_TRACE(testing::Message() << test.Name << " on network " << network);
            Start(network);
            // The load was requested but no frame has run, so there is nothing to show yet.
            EXPECT_FALSE(Show());
            Frames(2);
            Service->Showing = test.Showing;
            ASSERT_TRUE(Show());
            CloseCardAfter(test.Seconds);
            EXPECT_EQ(Rewards, test.Rewards);
            // An ad that never answered, or that failed on the third network, is kept and not
            // requested again, so "a" stays at 1 request. In the other cases the used ad is
            // replaced, which makes 2.
            const bool isSpent = !test.Showing.NeverAnswers && !(network == 3 && test.Showing.Fails);
            EXPECT_EQ(Service->Requests["a"], isSpent ? 2 : 1);

            // Whatever happened before, the next ad must work: the total is 2 after a watched ad
            // and 1 after the others.
            Service->Showing = {};
            ASSERT_TRUE(Show());
            CloseCardAfter(5.2);
            EXPECT_EQ(Rewards, test.Rewards + 1);
        }
    }
}

TEST_F(AdNetworks, AFailedLoadIsRepeatedOnlyWhenSomebodyAsks) {
    for (const int network : {1, 2, 3}) {
        SCOPED_TRACE(network);
        Start(network, false, {.Fails = true});
        // Half a minute of frames brings no second attempt by itself.
        Wait(30);
        EXPECT_EQ(Service->Requests["a"], 1);
        Service->Loading = {.DelaySeconds = 1};
        // The first question starts a load that takes a second. The next finds it under way and
        // adds no request, so the count is 2 and not 3.
        EXPECT_FALSE(Adapter->IsReadyRewardAds());
        EXPECT_FALSE(Adapter->IsReadyRewardAds());
        EXPECT_EQ(Service->Requests["a"], 2);
        Wait(1.1);
        EXPECT_TRUE(Adapter->IsReadyRewardAds());
    }
}

TEST_F(AdNetworks, TheSecondUnitServesWhileTheFirstIsAskedForAgain) {
    for (const int network : {1, 2}) {
        SCOPED_TRACE(network);
        Start(network);
        Frames(2);
        // Both units are loaded by now, so only the loads that follow fail.
        Service->Loading = {.Fails = true};
        ASSERT_TRUE(Show());
        CloseCardAfter(1);
        ASSERT_TRUE(Show());
        // Unit "a" is asked for at the start, after its ad is closed, and again when this Show
        // finds it empty; "b" serves from its first load.
        EXPECT_EQ(Service->Requests, (Requests{{"a", 3}, {"b", 1}}));
        CloseCardAfter(5.2);
        EXPECT_EQ(Rewards, 1);
        // The reload of "b" has failed as well, so no unit is left.
        EXPECT_FALSE(Adapter->IsReadyRewardAds());
    }
}

TEST_F(AdNetworks, TestModeKeepsRealIdentifiersAtHomeAndABannerLoadsOnlyOnceAtATime) {
    for (const int network : {1, 2}) {
        Start(network, true);
        Adapter->Banner().Load();
        Adapter->Banner().Load();
        // Both reward units ask under the test identifier, hence 2, while the second banner load
        // is dropped because the first is still running. Comparing the whole map also shows that
        // no real identifier was sent.
        EXPECT_EQ(Service->Requests, (Requests{{"test", 2}, {"test-banner", 1}})) << network;
    }
    Start(3, true);
    EXPECT_TRUE(Adapter->IsReadyRewardAds());
}

TEST_F(AdNetworks, OfTwoWaitingRequestsOnlyTheLaterIsRewarded) {
    // Loading takes three seconds, so both requests below arrive before there is an ad.
    Start(1, false, {.DelaySeconds = 3});
    Root().AddChild("Windows").Add<Zelt::UI::Windows::WindowActivity>();
    Engine::Object& overlay = Root().AddChild("Overlay");
    overlay.Add<Zelt::UI::Windows::Animations::InstantWindowAnimation>();
    auto& loading = overlay.Add<UI::LoadingAds>({});
    Engine::Object& ads = Adapter->Owner();
    auto& group = ads.Add<RewardAdsGroup>({ads.Add<AdsNetworks>({{Adapter}}), loading});
    group.Init();
    int openings = 0;
    const auto counting = loading.Opening.Subscribe([&openings] { ++openings; });

    // The amounts differ so that the sum names the winner: 10 is the later request alone, 1 the
    // earlier and 11 both.
    group.TryLoadingRewardAds([this] { Rewards += 1; });
    Wait(0.5);
    group.TryLoadingRewardAds([this] { Rewards += 10; });
    // Covers the remaining 2.5 seconds of loading and an ad of about five, with some to spare.
    CloseCardAfter(9);
    EXPECT_EQ(Rewards, 10);
    // The second request joins the window that is already open.
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(overlay.IsActive());
}

} // namespace
