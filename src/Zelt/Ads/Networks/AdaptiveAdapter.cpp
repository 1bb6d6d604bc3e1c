/*
 * Loads, shows and replaces rewarded ads unit by unit, and creates the adaptive banner. A unit
 * goes from Loading to Ready or Error, and loads anew once its ad has closed or failed.
 * AdMob::Init builds the units, and the group passes each request to the first one that can serve
 * it.
 */
#include "Zelt/Ads/Networks/AdaptiveAdapter.h"

#include "Engine/Interface/Canvas.h"

#include <algorithm>

namespace Zelt::Ads::Networks::AdMob {

RewardAdMob::RewardAdMob(Connection connection, std::string adUnitId)
    : _connection(std::move(connection)), _adUnitId(std::move(adUnitId)) {
    CreateAndLoad();
}

bool RewardAdMob::IsReadyAds() {
    if (_ad && _ad->CanShow()) {
        return true;
    }
    // A failed unit is asked for again here but still answers false this time. While a load is
    // running, no second request goes out.
    if (_state == LoadingAdsType::Error) {
        CreateAndLoad();
    }
    return false;
}

bool RewardAdMob::Show(const RewardCallback& callback) {
    if (!IsReadyAds()) {
        return false;
    }
    // Kept in the member before the ad starts, because the posted reward reads it from there, and
    // only if the unit still exists.
    _onGiveReward = callback;
    const auto give = [self = Engine::Weak(this)] {
        if (self) {
            GiveOnce(self->_onGiveReward);
        }
    };
    // The network's thread touches nothing but the mailbox.
    _ad->Show([mainThread = _connection.MainThread, give] { mainThread.Post(give); });
    return true;
}

void RewardAdMob::CreateAndLoad() {
    _ad.reset();
    _state = LoadingAdsType::Loading;
    _connection.Service.LoadRewardedAd(_adUnitId, _connection.Keyword, [self = Engine::Weak(this)](auto ad) {
        if (self) {
            self->OnLoaded(std::move(ad));
        }
    });
}

void RewardAdMob::OnLoaded(std::unique_ptr<IAdaptiveNetwork::IRewardedAd> ad) {
    _ad = std::move(ad);
    _state = _ad ? LoadingAdsType::Ready : LoadingAdsType::Error;
    if (_ad) {
        _adAnswers = _ad->Closed.Subscribe([this] { CreateAndLoad(); });
        _adAnswers += _ad->Failed.Subscribe([this] { CreateAndLoad(); });
    }
}

RewardAdMobByPriority::RewardAdMobByPriority(const Connection& connection, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        _rewardedAds.emplace_back(connection, id);
    }
}

LoadingAdsType RewardAdMobByPriority::GetTypeLoadingAds() const {
    // Ready outranks Loading: units in Error, Loading and Ready give Ready. With no units at all
    // the answer is Error.
    for (const LoadingAdsType state : {LoadingAdsType::Ready, LoadingAdsType::Loading}) {
        if (std::ranges::count(_rewardedAds, state, &RewardAdMob::GetTypeLoadingAds) > 0) {
            return state;
        }
    }
    return LoadingAdsType::Error;
}

bool RewardAdMobByPriority::IsReadyAds() {
    // Stops at the first ready unit, so failed units behind it are not asked for again yet.
    return std::ranges::any_of(_rewardedAds, &RewardAdMob::IsReadyAds);
}

bool RewardAdMobByPriority::Show(const RewardCallback& callback) {
    return std::ranges::any_of(_rewardedAds, [&callback](RewardAdMob& unit) { return unit.Show(callback); });
}

std::unique_ptr<IAdaptiveNetwork::IBanner> AdaptiveBannerAdmob::Create(const std::string& adUnitId, BannerData& size) {
    auto view = _service.CreateBanner(adUnitId);
    // Space is kept in design units. Taken as pixels, it would be too little or too much on nearly every screen.
    const Engine::Vector2 units = view->SizeInPixels() / Engine::Canvas::Scale();
    // A view of 960 by 150 pixels at a scale of 3 is kept as 320 by 50.
    size = {units.x, units.y};
    return view;
}

void AdMob::Init(bool isTestMode) {
    const Connection connection{_setup.Service, _setup.Keyword, Engine::Mailbox::Main()};
    // Comes before the units are built, since their constructors already send requests.
    _setup.Service.Initialize();
    // One entry for each real id: three ids give three units that share the test id.
    const std::vector<std::string> testIds(_setup.RewardIds.size(), _setup.RewardTestId);
    _rewardAdMob = std::make_unique<RewardAdMobByPriority>(connection, isTestMode ? testIds : _setup.RewardIds);
    _setup.Banner.Init(isTestMode);
}

} // namespace Zelt::Ads::Networks::AdMob
