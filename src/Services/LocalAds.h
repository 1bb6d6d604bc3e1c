#pragma once

#include "Services/AdServices.h"
#include "Services/Conduct.h"

#include <map>
#include <optional>

namespace Services {

/// What the three stand-ins show in place of ads: a card that counts down, and a strip. The scene draws both.
class AdPresenter final : private Engine::Lifetime {
public:
    static constexpr int CardSeconds = 5;
    /// In design units.
    static constexpr float BannerHeight = 150;

    enum class Ending { Failed, Skipped, Completed };

    struct CardState {
        /// The number of the network that shows it.
        int Network = 0;
        int SecondsLeft = CardSeconds;
    };

    /// Takes until the card is closed. It fails while another card is up.
    Engine::Task<Ending> Play(int network);
    /// The player's answer. Before the countdown has ended, this skips the ad.
    void CloseCard();
    /// Whether a finger is on the card's close button. Meanwhile the countdown stands, so that a close that began
    /// before the end skips the ad, however long the finger stays.
    void HoldCountdown(bool isHeld);
    const std::optional<CardState>& Card() const { return _card; }

    void SetBanner(std::optional<int> network);
    /// The number of the network whose banner is up.
    std::optional<int> Banner() const { return _banner; }

    /// The card came, went or counted a second.
    Engine::Event<> CardChanged;
    Engine::Event<> BannerChanged;

private:
    Engine::Routine CountDown();

    std::optional<CardState> _card;
    std::optional<int> _banner;
    Engine::JobHandle _countdown;
    Engine::Event<> _cardClosed;
    Ending _ending = Ending::Failed;
    bool _isHeld = false;
};

/// The part that the stand-in networks have in common: how they behave, and what they have been asked for.
class LocalAdNetwork : protected Engine::Lifetime {
public:
    LocalAdNetwork(AdPresenter& presenter, int number) : Presenter(presenter), Number(number) {}

    /// Each takes at least until the next frame.
    Engine::Task<bool> Fetch(std::string id, const Conduct& conduct);
    Engine::Task<AdPresenter::Ending> Play();

    AdPresenter& Presenter;
    const int Number;

    Conduct Loading;
    Conduct Showing;
    Conduct LoadingBanner;
    /// How often each identifier has been asked for.
    std::map<std::string, int> Requests;
};

class LocalStickyNetwork final : public IStickyNetwork, public LocalAdNetwork {
public:
    using LocalAdNetwork::LocalAdNetwork;

    std::unique_ptr<IRewardedAdLoader> CreateLoader() override;
    float ToIndependentUnits(float pixels) const override;
    Engine::Vector2 StickySize(int width) const override;
    std::unique_ptr<IBanner> CreateBanner(const std::string& adUnitId, Engine::Vector2 size) override;
};

class LocalAdaptiveNetwork final : public IAdaptiveNetwork, public LocalAdNetwork {
public:
    using LocalAdNetwork::LocalAdNetwork;

    void Initialize() override { _isInitialized = true; }
    void LoadRewardedAd(const std::string& adUnitId, const std::string& keyword, Completion completion) override;
    std::unique_ptr<IBanner> CreateBanner(const std::string& adUnitId) override;

private:
    Engine::Routine Deliver(std::string adUnitId, Completion completion);

    bool _isInitialized = false;
};

class LocalPlacementNetwork final : public IPlacementNetwork, public LocalAdNetwork {
public:
    using LocalAdNetwork::LocalAdNetwork;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const std::string& /*gameId*/, bool /*isTestMode*/) override { _isInitialized = true; }
    void Load(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

private:
    Engine::Routine Deliver(std::string placementId);
    Engine::Routine Present(std::string placementId);

    Engine::JobHandle _showing;
    bool _isInitialized = false;
};

/// The run's stand-ins for the ad networks. Nothing leaves the machine.
struct LocalAds {
    static LocalAds& Current();

    AdPresenter Presenter;
    LocalStickyNetwork Sticky{Presenter, 1};
    LocalAdaptiveNetwork Adaptive{Presenter, 2};
    LocalPlacementNetwork Placement{Presenter, 3};
};

} // namespace Services
