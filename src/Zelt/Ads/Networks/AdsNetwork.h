#pragma once

#include "Engine/Scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Zelt::Ads {

enum class LoadingAdsType { Error, Ready, Loading };

/// Called on the main thread when the player has earned the reward, at most once for each ad.
using RewardCallback = std::function<void()>;

/// Calls the callback and forgets it.
void GiveOnce(RewardCallback& callback);

namespace Networks {

/// In design units.
struct BannerData {
    float Width = 0;
    float Height = 0;
};

/// One network's banner.
class BannerAds : public Engine::Component {
public:
    virtual void Init(bool isTestMode) = 0;
    /// Raises Loading, and Loaded when there is a result.
    virtual void Load() = 0;
    virtual void Hide() = 0;
    virtual BannerData GetData() const = 0;

    /// Whether it is on the screen.
    bool IsActive() const { return _isActive; }
    Ads::LoadingAdsType LoadingAdsType() const { return _state; }

    Engine::Event<BannerData> Loading;
    Engine::Event<Ads::LoadingAdsType> Loaded;

protected:
    void OnLoading(BannerData data);
    /// A banner that is ready is on the screen.
    void OnLoad(Ads::LoadingAdsType result);
    void OnHidden() { _isActive = false; }

private:
    Ads::LoadingAdsType _state = Ads::LoadingAdsType::Error;
    bool _isActive = false;
};

/// For a network without banners: every load fails at once.
class EmptyBannerAds final : public BannerAds {
public:
    void Init(bool /*isTestMode*/) override {}
    void Load() override;
    void Hide() override {}
    BannerData GetData() const override { return {}; }
};

/// A banner that is a service's view. It does not load while a load is running.
template <class View>
class ViewBannerAds : public BannerAds {
public:
    void Init(bool isTestMode) final { _isTestMode = isTestMode; }

    void Load() final {
        if (LoadingAdsType() == Ads::LoadingAdsType::Loading) {
            return;
        }
        Hide();
        _view = Create(_isTestMode ? _testAdUnitId : _adUnitId, _bannerData);
        _answer = _view->Loaded.Subscribe([this] {
            Reveal(*_view);
            OnLoad(Ads::LoadingAdsType::Ready);
        });
        _answer += _view->FailedToLoad.Subscribe([this] { OnLoad(Ads::LoadingAdsType::Error); });
        OnLoading(_bannerData);
        _view->Load();
    }

    void Hide() final {
        if (IsActive()) {
            OnHidden();
            _view->Hide();
            _view.reset();
        }
    }

    BannerData GetData() const final { return _bannerData; }

protected:
    ViewBannerAds(std::string adUnitId, std::string testAdUnitId)
        : _adUnitId(std::move(adUnitId)), _testAdUnitId(std::move(testAdUnitId)) {}

    /// Also tells the new view's size.
    virtual std::unique_ptr<View> Create(const std::string& adUnitId, BannerData& size) = 0;
    /// For a view that does not show itself once it has loaded.
    virtual void Reveal(View& /*view*/) {}

private:
    std::string _adUnitId;
    std::string _testAdUnitId;
    std::unique_ptr<View> _view;
    Engine::Subscription _answer;
    BannerData _bannerData;
    bool _isTestMode = false;
};

/// One network. It keeps its rewarded ads loaded ahead of need; one that failed is asked for again by the next test
/// or show, and never by itself.
class AdsNetwork : public Engine::Component {
public:
    virtual BannerAds& Banner() const = 0;
    virtual void Init(bool isTestMode) = 0;
    virtual bool IsReadyRewardAds() = 0;
    /// True if it has started an ad.
    virtual bool ShowRewardAds(const RewardCallback& callback) = 0;
};

/// The networks, the preferred one first.
class AdsNetworks final : public Engine::Component {
public:
    struct Setup {
        std::vector<AdsNetwork*> AdsNetworks;
    };
    explicit AdsNetworks(Setup setup) : _adsNetworks(std::move(setup.AdsNetworks)) {}

    void Init(bool isTestMode);
    bool IsInitialized() const { return _isInitialized; }

    auto begin() const { return _adsNetworks.begin(); }
    auto end() const { return _adsNetworks.end(); }
    /// Counts from 1; null past the end.
    AdsNetwork* TryGet(std::size_t position) const;

private:
    std::vector<AdsNetwork*> _adsNetworks;
    bool _isInitialized = false;
};

} // namespace Networks

} // namespace Zelt::Ads
