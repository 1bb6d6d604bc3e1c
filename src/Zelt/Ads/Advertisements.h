#pragma once

#include "Zelt/Ads/Networks/AdsNetwork.h"
#include "Zelt/UI/Windows/Window.h"

namespace Zelt::Ads {

namespace UI {

/// Tells the player that an ad is being looked for. It is a window, so that the back key closes it and not the offer
/// behind it.
class LoadingAds final : public Zelt::UI::Windows::Window {
public:
    using Window::Window;
};

} // namespace UI

/// Rewarded ads, from the first network that has one.
class RewardAdsGroup final : public Engine::Component {
public:
    /// How long a request waits for an ad.
    static constexpr int LoadingSeconds = 10;

    struct Setup {
        Networks::AdsNetworks& AdsNetworks;
        UI::LoadingAds& LoadingAds;
    };
    explicit RewardAdsGroup(Setup setup) : _setup(setup) {}

    void Init() { _isInitialized = true; }

    bool IsReadyRewardAds() const;
    /// Does nothing if no network has an ad.
    void ShowRewardAds(const RewardCallback& callback) const;
    /// Shows an ad at once, or waits for one behind the overlay. A request that is still waiting is dropped.
    void TryLoadingRewardAds(RewardCallback callback);

private:
    void OnCreate() override;
    Engine::Task<void> ShowWhenLoaded(RewardCallback callback);

    Setup _setup;
    Engine::JobHandle _loading;
    bool _isInitialized = false;
};

/// The banner, from the first network that can load one. Once ads are removed, none shows and none is asked for.
class BannerAdsGroup final : public Engine::Component {
public:
    struct Setup {
        Networks::AdsNetworks& AdsNetworks;
    };
    explicit BannerAdsGroup(Setup setup) : _adsNetworks(setup.AdsNetworks) {}

    /// Does nothing while a banner is being tried, or after one has loaded.
    void Show();
    void Hide();
    /// Of the banner on the screen; 0 by 0 without one.
    Networks::BannerData GetData() const;
    bool IsLoaded() const { return _isLoaded; }

    /// A network has begun to load a banner of that size.
    Engine::Event<Networks::BannerData> Loading;
    /// A banner has come or gone.
    Engine::Event<> Loaded;

private:
    void Try(std::size_t index);
    void OnLoaded(LoadingAdsType result);

    Networks::AdsNetworks& _adsNetworks;
    /// The position of the network being tried, from 1; 0 while idle.
    std::size_t _index = 0;
    Engine::Subscription _answers;
    bool _isLoaded = false;
};

/// The way to the ads. Its creation starts the networks.
class Advertisements final : public Common::SingletonBehaviour<Advertisements> {
public:
    struct Setup {
        Networks::AdsNetworks& AdsNetworks;
        Ads::RewardAdsGroup& RewardAdsGroup;
        Ads::BannerAdsGroup& BannerAdsGroup;
        bool IsTestMode = false;
    };
    explicit Advertisements(Setup setup) : _setup(setup) {}

    RewardAdsGroup& RewardAds() const { return _setup.RewardAdsGroup; }
    BannerAdsGroup& BannerAds() const { return _setup.BannerAdsGroup; }

private:
    void OnAwake() override;

    Setup _setup;
};

namespace UI {

/// Keeps the banner's height free at the bottom of the screen, from the moment it starts to load.
class SafeAreaOffsetBanner final : public Engine::Component {
public:
    struct Setup {
        Ads::BannerAdsGroup& BannerAdsGroup;
    };
    explicit SafeAreaOffsetBanner(Setup setup) : _banner(setup.BannerAdsGroup) {}

private:
    void OnCreate() override;

    BannerAdsGroup& _banner;
};

} // namespace UI

} // namespace Zelt::Ads
