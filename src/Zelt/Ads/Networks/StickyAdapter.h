/*
 * Declares the adapter that turns a service with ad loaders into an AdsNetwork. YandexAds only
 * forwards: rewarded requests go to a group of units, banner calls to a view that needs an
 * explicit Show. Each unit keeps its loader for life but holds an ad only from its arrival until
 * it is dismissed or fails to show.
 */
#pragma once

#include "Services/AdServices.h"
#include "Zelt/Ads/Networks/AdsNetwork.h"

#include <deque>

// The adapter for the network with loaders and a sticky banner.
namespace Zelt::Ads::Networks::YandexAds {

using Services::IStickyNetwork;

/// One ad unit, with a loader of its own.
class RewardYandexAds : Engine::Pinned {
public:
    /// Starts loading.
    RewardYandexAds(IStickyNetwork& service, std::string adUnitId);

    LoadingAdsType TypeLoadingAds() const { return _state; }
    // Not const, because it requests a new ad if the last load failed.
    bool IsReadyAds();
    bool Show(const RewardCallback& callback);

private:
    void Request();
    void Hold(std::shared_ptr<IStickyNetwork::IRewardedAd> ad);

    std::string _adUnitId;
    LoadingAdsType _state = LoadingAdsType::Error;
    std::unique_ptr<IStickyNetwork::IRewardedAdLoader> _loader;
    // Null until the first ad arrives, and again while its replacement loads.
    std::shared_ptr<IStickyNetwork::IRewardedAd> _ad;
    RewardCallback _onGiveReward;
    // Lasts as long as the unit. Declared after the loader, so it is destroyed before it.
    Engine::Subscription _loaderAnswers;
    // Belongs to the current ad and is renewed with each one.
    Engine::Subscription _adAnswers;
};

/// The first unit that is ready serves.
class RewardYandexAdsByPriority final : public Engine::Component {
public:
    struct Setup {
        IStickyNetwork& Service;
        std::vector<std::string> Ids;
        std::string TestId;
    };
    explicit RewardYandexAdsByPriority(Setup setup) : _setup(std::move(setup)) {}

    void Init(bool isTestMode);
    bool IsReadyAds();
    bool Show(const RewardCallback& callback);

private:
    Setup _setup;
    // Empty until Init, so the group answers false before then. The units' callbacks hold their
    // addresses, and a deque grows at the end without moving them.
    std::deque<RewardYandexAds> _rewardedAds;
};

class BannerYandexAds final : public ViewBannerAds<IStickyNetwork::IBanner> {
public:
    struct Setup {
        IStickyNetwork& Service;
        std::string AdUnitId;
        std::string TestAdUnitId;
    };
    explicit BannerYandexAds(Setup setup)
        : ViewBannerAds(std::move(setup.AdUnitId), std::move(setup.TestAdUnitId)), _service(setup.Service) {}

private:
    std::unique_ptr<IStickyNetwork::IBanner> Create(const std::string& adUnitId, BannerData& size) override;
    // The base calls this before it reports Ready, so listeners hear of the banner once it has
    // been told to show.
    void Reveal(IStickyNetwork::IBanner& view) override { view.Show(); }

    IStickyNetwork& _service;
};

class YandexAds final : public AdsNetwork {
public:
    struct Setup {
        BannerAds& Banner;
        // A component of its own that must outlive this network; Init here also initializes it.
        RewardYandexAdsByPriority& RewardedAds;
    };
    explicit YandexAds(Setup setup) : _setup(setup) {}

    BannerAds& Banner() const override { return _setup.Banner; }
    void Init(bool isTestMode) override;
    bool IsReadyRewardAds() override { return _setup.RewardedAds.IsReadyAds(); }
    bool ShowRewardAds(const RewardCallback& callback) override { return _setup.RewardedAds.Show(callback); }

private:
    Setup _setup;
};

} // namespace Zelt::Ads::Networks::YandexAds
