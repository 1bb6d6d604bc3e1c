#pragma once

#include "Game/Purchasing/UI/ChestWindows.h"

namespace Zelt::Ads::UI {
class IAdsWatching;
}
namespace Zelt::Time::Timer::UI {
class TimerDisplay;
}

namespace Game::Purchasing::UI::Windows::InGameStore::Chests {

/// A chest that costs gems.
class ChestOfferItem final : public Engine::Component {
public:
    struct Setup {
        ChestView View;
        Engine::Button& SelectButton;
        Zelt::Common::Purchased::IntBuyButton& PurchaseButton;
    };
    explicit ChestOfferItem(Setup setup) : _setup(setup) {}

    void Init(Offers::Chests::ChestOffer& offer);

    Engine::Event<Offers::Chests::ChestOffer&> Selected;

private:
    void OnEnable() override;

    Setup _setup;
    Offers::Chests::ChestOffer* _offer = nullptr;
};

/// The free chest. It does not look at the pauses before it grants: views of the two timers hide the buttons.
class FreeChestOfferItem final : public Engine::Component {
public:
    struct Setup {
        ChestView View;
        Engine::Object& ExclamationIcon;
        Zelt::Time::Timer::UI::TimerDisplay& FreeTimerDisplay;
        Zelt::Time::Timer::UI::TimerDisplay& AdsTimerDisplay;
        Zelt::Common::Purchased::FreePurchaseButton& FreeButton;
        Zelt::Ads::UI::IAdsWatching& AdsWatching;
    };
    explicit FreeChestOfferItem(Setup setup) : _setup(setup) {}

    void Init(Offers::Chests::FreeChestOffer& offer);

private:
    Setup _setup;
    Engine::Subscription _marking;
};

/// The store's section of chests, the free one first.
class ChestOfferSetItem final : public Engine::Component {
public:
    struct Setup {
        ChestInfo::ChestInfoWindow& ChestInfoWindow;
        LocalizedTmp& HeadDisplay;
        ItemTemplate<FreeChestOfferItem> FreeChestOfferItemTemplate;
        ItemTemplate<ChestOfferItem> ChestOfferItemTemplate;
        Engine::Object& ParentFreeItem;
        Engine::Object& ParentItems;
    };
    explicit ChestOfferSetItem(Setup setup) : _setup(std::move(setup)) {}

    void Init(Offers::Chests::ChestOfferSet& chests);

private:
    Setup _setup;
};

} // namespace Game::Purchasing::UI::Windows::InGameStore::Chests

namespace Game::UI {

/// Shows a marker while the free chest can be taken.
class FreeChestChecker final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Engine::Object& Marker;
    };
    explicit FreeChestChecker(Setup setup) : _market(setup.Marker) {}

    void Init() override;

private:
    Engine::Object& _market;
    Engine::Subscription _marking;
};

} // namespace Game::UI
