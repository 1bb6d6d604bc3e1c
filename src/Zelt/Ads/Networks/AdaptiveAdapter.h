/*
 * Declares the adapter that turns one ad service into an AdsNetwork with rewarded ads and a
 * banner. AdMob passes rewarded requests to an IRewardAdMob, here a group that tries its units in
 * order. Each unit owns its current ad and a copy of the Connection, through whose mailbox rewards
 * reach the main thread.
 */
#pragma once

#include "Engine/Core/Mailbox.h"
#include "Services/AdServices.h"
#include "Zelt/Ads/Networks/AdsNetwork.h"

#include <deque>

// The adapter for the network that reports rewards on another thread and has an adaptive banner.
namespace Zelt::Ads::Networks::AdMob {

using Services::IAdaptiveNetwork;

// Lets AdMob treat one unit and a group of units alike.
class IRewardAdMob {
public:
    virtual ~IRewardAdMob() = default;
    virtual LoadingAdsType GetTypeLoadingAds() const = 0;
    // Not const, because asking can start a new request for a failed unit.
    virtual bool IsReadyAds() = 0;
    virtual bool Show(const RewardCallback& callback) = 0;
};

/// What all of the network's ad units share.
struct Connection {
    // Held by reference, so the service must outlive every unit and its copy of this struct.
    IAdaptiveNetwork& Service;
    /// Goes with every request.
    std::string Keyword;
    Engine::Mailbox MainThread;
};

/// One ad unit.
class RewardAdMob final : public IRewardAdMob, public Engine::Lifetime {
public:
    /// Starts loading.
    RewardAdMob(Connection connection, std::string adUnitId);

    LoadingAdsType GetTypeLoadingAds() const override { return _state; }
    bool IsReadyAds() override;
    bool Show(const RewardCallback& callback) override;

private:
    void CreateAndLoad();
    void OnLoaded(std::unique_ptr<IAdaptiveNetwork::IRewardedAd> ad);

    Connection _connection;
    std::string _adUnitId;
    // Ready only while _ad is held; Loading and Error both go with a null _ad.
    LoadingAdsType _state = LoadingAdsType::Error;
    std::unique_ptr<IAdaptiveNetwork::IRewardedAd> _ad;
    // Emptied by GiveOnce when the reward is paid, and overwritten by the next Show.
    RewardCallback _onGiveReward;
    // Replaced with each new ad, so only the current one can trigger a reload.
    Engine::Subscription _adAnswers;
};

/// The first unit that is ready serves.
class RewardAdMobByPriority final : public IRewardAdMob {
public:
    RewardAdMobByPriority(const Connection& connection, const std::vector<std::string>& ids);

    /// The best of the units' states.
    LoadingAdsType GetTypeLoadingAds() const override;
    bool IsReadyAds() override;
    bool Show(const RewardCallback& callback) override;

private:
    // A deque adds units at the end without moving those already there, whose subscriptions point
    // back at them.
    std::deque<RewardAdMob> _rewardedAds;
};

// The base class runs loading and hiding; this class only creates the view and measures it.
class AdaptiveBannerAdmob final : public ViewBannerAds<IAdaptiveNetwork::IBanner> {
public:
    struct Setup {
        IAdaptiveNetwork& Service;
        std::string AdUnitId;
        std::string TestAdUnitId;
    };
    explicit AdaptiveBannerAdmob(Setup setup)
        : ViewBannerAds(std::move(setup.AdUnitId), std::move(setup.TestAdUnitId)), _service(setup.Service) {}

private:
    std::unique_ptr<IAdaptiveNetwork::IBanner> Create(const std::string& adUnitId, BannerData& size) override;

    IAdaptiveNetwork& _service;
};

class AdMob final : public AdsNetwork {
public:
    struct Setup {
        IAdaptiveNetwork& Service;
        BannerAds& Banner;
        std::vector<std::string> RewardIds;
        std::string RewardTestId;
        std::string Keyword;
    };
    explicit AdMob(Setup setup) : _setup(std::move(setup)) {}

    BannerAds& Banner() const override { return _setup.Banner; }
    void Init(bool isTestMode) override;
    bool IsReadyRewardAds() override { return _rewardAdMob->IsReadyAds(); }
    bool ShowRewardAds(const RewardCallback& callback) override { return _rewardAdMob->Show(callback); }

private:
    Setup _setup;
    // Null until Init, so IsReadyRewardAds and ShowRewardAds must not be called before it.
    std::unique_ptr<IRewardAdMob> _rewardAdMob;
};

} // namespace Zelt::Ads::Networks::AdMob
