#pragma once

#include "Services/AdServices.h"
#include "Zelt/Ads/Networks/AdsNetwork.h"

#include <optional>

// The adapter for the network that has placements and no banners.
namespace Zelt::Ads::Networks::VendorAds {

using Services::IPlacementNetwork;
using BannerVendorAds = EmptyBannerAds;

class VendorAds;

/// The rewarded placement.
class RewardVendorAds : Engine::Pinned {
public:
    /// Starts loading. In test mode it counts as ready without waiting for the answer.
    RewardVendorAds(VendorAds& network, std::string videoId, bool isTestMode);

    bool IsReadyAds();
    bool Show(const RewardCallback& callback);

private:
    void Load();
    void SetState(const std::string& placementId, LoadingAdsType state);
    void OnShowComplete(const std::string& placementId, IPlacementNetwork::Completion completion);

    VendorAds& _network;
    std::string _videoId;
    bool _isTestMode;
    LoadingAdsType _state = LoadingAdsType::Error;
    RewardCallback _onGiveReward;
    Engine::Subscription _answers;
};

class VendorAds final : public AdsNetwork {
public:
    struct Setup {
        IPlacementNetwork& Service;
        BannerAds& Banner;
        /// The game's identifier.
        std::string AdvertId;
        std::string RewardVideoId;
    };
    explicit VendorAds(Setup setup) : _setup(std::move(setup)) {}

    BannerAds& Banner() const override { return _setup.Banner; }
    void Init(bool isTestMode) override;
    bool IsReadyRewardAds() override { return _reward->IsReadyAds(); }
    bool ShowRewardAds(const RewardCallback& callback) override { return _reward->Show(callback); }

private:
    friend RewardVendorAds;
    void InitializeService() const;

    Setup _setup;
    std::optional<RewardVendorAds> _reward;
    bool _isTestMode = false;
};

} // namespace Zelt::Ads::Networks::VendorAds
