/*
 * Runs one rewarded placement on a service whose events name the placement they concern.
 * RewardVendorAds subscribes, loads, and loads again after each showing, while VendorAds starts
 * the service and owns the placement. Init must run before any rewarded request, as it creates the
 * placement.
 */
#include "Zelt/Ads/Networks/PlacementAdapter.h"

namespace Zelt::Ads::Networks::VendorAds {

RewardVendorAds::RewardVendorAds(VendorAds& network, std::string videoId, bool isTestMode)
    : _network(network), _videoId(std::move(videoId)), _isTestMode(isTestMode) {
    const IPlacementNetwork& service = _network._setup.Service;
    _answers += service.Loaded.Subscribe([this](const std::string& id) { SetState(id, LoadingAdsType::Ready); });
    _answers += service.FailedToLoad.Subscribe([this](const std::string& id) { SetState(id, LoadingAdsType::Error); });
    _answers += service.ShowCompleted.Subscribe(
        [this](const std::string& id, IPlacementNetwork::Completion completion) { OnShowComplete(id, completion); });
    Load();
}

bool RewardVendorAds::IsReadyAds() {
    if (_state == LoadingAdsType::Ready) {
        return true;
    }
    // Tries to start the service again if it is still not initialized, so an early failure does
    // not last for the whole session.
    _network.InitializeService();
    if (_state == LoadingAdsType::Error) {
        Load();
    }
    return false;
}

bool RewardVendorAds::Show(const RewardCallback& callback) {
    if (_state != LoadingAdsType::Ready) {
        return false;
    }
    _onGiveReward = callback;
    _network._setup.Service.Show(_videoId);
    return true;
}

void RewardVendorAds::Load() {
    // In test mode the state is Ready at once, though a later failure event can still turn it to
    // Error.
    _state = _isTestMode ? LoadingAdsType::Ready : LoadingAdsType::Loading;
    _network._setup.Service.Load(_videoId);
}

void RewardVendorAds::SetState(const std::string& placementId, LoadingAdsType state) {
    // Events for other placements must not change this one's state.
    if (placementId == _videoId) {
        _state = state;
    }
}

void RewardVendorAds::OnShowComplete(const std::string& placementId, IPlacementNetwork::Completion completion) {
    if (placementId != _videoId) {
        return;
    }
    // An ad that was not watched to the end pays nothing, but the next one is loaded either way.
    if (completion == IPlacementNetwork::Completion::Completed) {
        GiveOnce(_onGiveReward);
    }
    Load();
}

void VendorAds::Init(bool isTestMode) {
    _isTestMode = isTestMode;
    // Needs _isTestMode set already, and comes before the placement, whose constructor calls Load.
    InitializeService();
    _reward.emplace(*this, _setup.RewardVideoId, isTestMode);
    _setup.Banner.Init(isTestMode);
}

void VendorAds::InitializeService() const {
    if (!_setup.Service.IsInitialized()) {
        _setup.Service.Initialize(_setup.AdvertId, _isTestMode);
    }
}

} // namespace Zelt::Ads::Networks::VendorAds
