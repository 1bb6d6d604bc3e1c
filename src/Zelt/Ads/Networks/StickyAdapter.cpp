/*
 * Loads rewarded ads through one loader for each unit and sizes the sticky banner to the safe
 * area. A unit requests an ad, holds it when the loader answers, and requests another once it is
 * dismissed or fails to show. The group creates its units in Init and lets the first ready one
 * serve.
 */
#include "Zelt/Ads/Networks/StickyAdapter.h"

#include "Engine/Input/Screen.h"

#include <algorithm>

namespace Zelt::Ads::Networks::YandexAds {

RewardYandexAds::RewardYandexAds(IStickyNetwork& service, std::string adUnitId)
    : _adUnitId(std::move(adUnitId)), _loader(service.CreateLoader()) {
    // Both answers are subscribed to before the first request, so that none can be missed.
    _loaderAnswers += _loader->Loaded.Subscribe([this](const auto& ad) { Hold(ad); });
    _loaderAnswers += _loader->FailedToLoad.Subscribe([this] { _state = LoadingAdsType::Error; });
    Request();
}

bool RewardYandexAds::IsReadyAds() {
    // Only a failed unit is requested again; one that is loading is left to finish.
    if (_state == LoadingAdsType::Error) {
        Request();
    }
    return _state == LoadingAdsType::Ready;
}

bool RewardYandexAds::Show(const RewardCallback& callback) {
    if (!IsReadyAds()) {
        return false;
    }
    _onGiveReward = callback;
    _ad->Show();
    return true;
}

void RewardYandexAds::Request() {
    _state = LoadingAdsType::Loading;
    _loader->Load(_adUnitId);
}

void RewardYandexAds::Hold(std::shared_ptr<IStickyNetwork::IRewardedAd> ad) {
    // An ad serves for one showing. Whether it was dismissed or failed to show, the unit lets it
    // go and asks for the next.
    const auto replace = [this] {
        _adAnswers.Reset();
        _ad.reset();
        Request();
    };
    _ad = std::move(ad);
    _adAnswers = _ad->Rewarded.Subscribe([this] { GiveOnce(_onGiveReward); });
    _adAnswers += _ad->Dismissed.Subscribe(replace);
    _adAnswers += _ad->FailedToShow.Subscribe(replace);
    // Set last, because Show uses _ad without a check as soon as the state is Ready.
    _state = LoadingAdsType::Ready;
}

void RewardYandexAdsByPriority::Init(bool isTestMode) {
    for (const std::string& id : _setup.Ids) {
        // Each unit starts loading as it is created. In test mode there are as many units as real
        // ids, all with the test id.
        _rewardedAds.emplace_back(_setup.Service, isTestMode ? _setup.TestId : id);
    }
}

bool RewardYandexAdsByPriority::IsReadyAds() {
    return std::ranges::any_of(_rewardedAds, &RewardYandexAds::IsReadyAds);
}

bool RewardYandexAdsByPriority::Show(const RewardCallback& callback) {
    return std::ranges::any_of(_rewardedAds, [&callback](RewardYandexAds& unit) { return unit.Show(callback); });
}

std::unique_ptr<IStickyNetwork::IBanner> BannerYandexAds::Create(const std::string& adUnitId, BannerData& size) {
    const Engine::Box2 safeArea = Engine::Screen::Current().SafeArea();
    const float width = _service.ToIndependentUnits(safeArea.Max.x - safeArea.Min.x);
    // The cast drops the fraction: 411.4 units become 411, so the width asked for does not exceed
    // the safe area.
    const Engine::Vector2 sticky = _service.StickySize(static_cast<int>(width));
    size = {sticky.x, sticky.y};
    return _service.CreateBanner(adUnitId, sticky);
}

void YandexAds::Init(bool isTestMode) {
    _setup.RewardedAds.Init(isTestMode);
    _setup.Banner.Init(isTestMode);
}

} // namespace Zelt::Ads::Networks::YandexAds
