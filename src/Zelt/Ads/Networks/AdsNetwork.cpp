/*
 * Holds what the network adapters share: paying a reward once, recording and announcing banner
 * states, and finding a network by position.
 */
#include "Zelt/Ads/Networks/AdsNetwork.h"

namespace Zelt::Ads {

void GiveOnce(RewardCallback& callback) {
    // The callback is taken out before the call, so a second signal for the same ad finds it
    // empty.
    if (const RewardCallback give = std::exchange(callback, {})) {
        give();
    }
}

namespace Networks {

void BannerAds::OnLoading(BannerData data) {
    _state = Ads::LoadingAdsType::Loading;
    Loading.Raise(data);
}

void BannerAds::OnLoad(Ads::LoadingAdsType result) {
    _state = result;
    _isActive = result == Ads::LoadingAdsType::Ready;
    Loaded.Raise(result);
}

void EmptyBannerAds::Load() {
    OnLoading({});
    OnLoad(Ads::LoadingAdsType::Error);
}

void AdsNetworks::Init(bool isTestMode) {
    for (AdsNetwork* network : _adsNetworks) {
        network->Init(isTestMode);
    }
    _isInitialized = true;
}

AdsNetwork* AdsNetworks::TryGet(std::size_t position) const {
    // Position 1 is the first network; 0 gives null too.
    return position >= 1 && position <= _adsNetworks.size() ? _adsNetworks[position - 1] : nullptr;
}

} // namespace Networks

} // namespace Zelt::Ads
