/*
 * Serves rewarded ads and the banner by going through the networks in order until one delivers. A
 * rewarded request is met at once or by a routine that checks every second, while the banner moves
 * on to the next network when one reports a failure. Advertisements initializes the networks,
 * which has to come before either group asks them for an ad.
 */
#include "Zelt/Ads/Advertisements.h"

#include "Engine/Timing/Routine.h"
#include "Zelt/Ads/DisabledAds.h"
#include "Zelt/Tools/ScreenFitting.h"

#include <algorithm>

namespace Zelt::Ads {

using Networks::AdsNetwork;
using Networks::BannerData;

namespace {

bool AreAdsRemoved() {
    return Disabling::DisabledAds::Instance().IsPurchased();
}

} // namespace

bool RewardAdsGroup::IsReadyRewardAds() const {
    // The flag comes first because a network may hold no ad units to ask before its Init. Asking
    // is not passive: it can make a failed unit load again.
    return _isInitialized && std::ranges::any_of(_setup.AdsNetworks, &AdsNetwork::IsReadyRewardAds);
}

void RewardAdsGroup::ShowRewardAds(const RewardCallback& callback) const {
    for (AdsNetwork* network : _setup.AdsNetworks) {
        if (network->ShowRewardAds(callback)) {
            return;
        }
    }
}

void RewardAdsGroup::TryLoadingRewardAds(RewardCallback callback) {
    // Read before Stop ends the wait, as it tells whether the overlay is already open.
    const bool isWaiting = _loading.IsRunning();
    _loading.Stop();
    if (IsReadyRewardAds()) {
        ShowRewardAds(callback);
        if (isWaiting) {
            _setup.LoadingAds.Close();
        }
        return;
    }
    if (!isWaiting) {
        _setup.LoadingAds.Open();
    }
    _loading = Start(ShowWhenLoaded(std::move(callback)));
}

void RewardAdsGroup::OnCreate() {
    ListenForLife(_setup.LoadingAds.Closing, [this] { _loading.Stop(); });
}

Engine::Routine RewardAdsGroup::ShowWhenLoaded(RewardCallback callback) {
    // Makes up to ten checks, the first after one second. If all miss, the overlay closes and the
    // callback is not called.
    for (int secondsLeft = LoadingSeconds; secondsLeft > 0; --secondsLeft) {
        co_await Engine::Seconds(1);
        if (IsReadyRewardAds()) {
            ShowRewardAds(callback);
            break;
        }
    }
    _setup.LoadingAds.Close();
}

void BannerAdsGroup::Show() {
    if (_index == 0 && !AreAdsRemoved()) {
        Try(1);
    }
}

void BannerAdsGroup::Hide() {
    for (const AdsNetwork* network : _adsNetworks) {
        if (network->Banner().IsActive()) {
            network->Banner().Hide();
        }
    }
    // Listeners now read 0 by 0 from GetData and can give the space back.
    Loaded.Raise();
}

BannerData BannerAdsGroup::GetData() const {
    for (const AdsNetwork* network : _adsNetworks) {
        if (network->Banner().IsActive()) {
            return network->Banner().GetData();
        }
    }
    return {};
}

void BannerAdsGroup::Try(std::size_t index) {
    const AdsNetwork* network = _adsNetworks.TryGet(index);
    _index = network != nullptr ? index : 0;
    if (network == nullptr) {
        return;
    }
    Networks::BannerAds& banner = network->Banner();
    // Subscribed before Load, because a network without banners fails inside that call, and
    // OnLoaded then tries the next network before Load returns.
    _answers = banner.Loading.Subscribe([this](BannerData size) { Loading.Raise(size); });
    _answers += banner.Loaded.Subscribe([this](LoadingAdsType result) { OnLoaded(result); });
    banner.Load();
}

void BannerAdsGroup::OnLoaded(LoadingAdsType result) {
    _answers.Reset();
    if (AreAdsRemoved()) {
        // They were removed while this one was on its way.
        _index = 0;
        Hide();
    } else if (result != LoadingAdsType::Ready) {
        // With two networks, failures at 1 and 2 lead to Try(3), which finds none and sets _index
        // to 0, so Show can start over.
        Try(_index + 1);
    } else {
        _isLoaded = true;
        Loaded.Raise();
    }
}

void Advertisements::OnAwake() {
    _setup.AdsNetworks.Init(_setup.IsTestMode);
    _setup.RewardAdsGroup.Init();
}

void UI::SafeAreaOffsetBanner::OnCreate() {
    const auto keepFree = [](BannerData banner) { Tools::SafeAreaResolution::SetOffset(banner.Height); };
    ListenForLife(_banner.Loading, keepFree);
    ListenForLife(_banner.Loaded, [this, keepFree] { keepFree(_banner.GetData()); });
    // Covers a banner that loaded before this component began to listen.
    if (_banner.IsLoaded()) {
        keepFree(_banner.GetData());
    }
}

} // namespace Zelt::Ads
