#pragma once

#include "Game/Purchasing/Offers/OfferQueue.h"
#include "Zelt/Ads/AdsButtons.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/UI/Windows/Window.h"

#include <optional>

namespace Zelt::Progress {
class ProgressBar;
}

namespace Game::UI {

struct OfflineReward {
    double Money = 0;
    double Reputation = 0;
};

namespace Windows {

/// Shows what the mall earned without the player, and pays it on closing: twice over after an ad, three times for gems.
class OfflineEarningsWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        Engine::Text& MoneyDisplay;
        Engine::Text& ReputationDisplay;
        Engine::Text& CurrentTime;
        Zelt::Localization::Localized::ILocalized& MaximumTime;
        Zelt::Progress::ProgressBar& ProgressBar;
        const Zelt::Ads::UI::IAdsWatching& AdsWatching;
        Zelt::Common::Purchased::IntBuyButton& BuyButton;
        /// In gems.
        int Price = 0;
    };
    explicit OfflineEarningsWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;
    void Open(double minutes, OfflineReward reward);

    /// Once for each opening. Carries the multiplier: 1, 2 or 3.
    Engine::Event<int> GotReward;

private:
    struct Payment {
        OfflineReward Reward;
        int Multiplier = 1;
    };

    using Window::Open;
    void OnCreate() override;
    void OnEnable() override;
    void CloseWith(int multiplier);
    void Pay();
    static void AddToBalances(const OfflineReward& reward, int times);

    Setup _setup;
    /// Nothing once it has been paid.
    std::optional<OfflineReward> _offlineReward;
    int _multiplier = 1;
    /// The last opening's, which an ad that ends late may still double.
    std::optional<Payment> _paid;
};

} // namespace Windows

/// Opens the window for the time away: at start-up, when the offer queue gets to it, and after every pause.
class OfflineEarningsOffer final : public Engine::Component,
                                   public Purchasing::Offers::Common::IOfferMaker,
                                   public Zelt::Initialization::IThreadInitiation,
                                   public Zelt::Initialization::IDestroyable {
public:
    struct Setup {
        Windows::OfflineEarningsWindow& OfflineEarningsWindow;
    };
    explicit OfflineEarningsOffer(Setup setup) : _window(setup.OfflineEarningsWindow) {}

    void Init() override;
    void Destroy() override { _resuming.Reset(); }
    bool TryMakeOffer() override;
    void Open() override;

private:
    void TryOpenWindow(double secondsAway);

    Windows::OfflineEarningsWindow& _window;
    Engine::Subscription _resuming;
    Engine::Subscription _untilClosed;
};

} // namespace Game::UI
