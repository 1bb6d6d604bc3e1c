#pragma once

#include "Game/Purchasing/Offers/SingleOffers.h"
#include "Game/Purchasing/UI/OfferViews.h"

// What is sold outside the store.

namespace Game::Purchasing::UI {

namespace Windows {

/// Offers one gem pack, and closes when that is bought.
class NotEnoughGemsWindow final : public Zelt::UI::Windows::Window {
public:
    struct Setup {
        Window::Setup Frame;
        GemPackView View;
    };
    explicit NotEnoughGemsWindow(Setup setup) : Window(std::move(setup.Frame)), _view(setup.View) {}

    void Open(Offers::SingleOffer& offer);

private:
    using Window::Open;
    void OnCreate() override;

    GemPackView _view;
    Offers::SingleOffer* _offer = nullptr;
};

} // namespace Windows

/// Answers every gem price that the player cannot pay with the first pack that makes up the difference, if any does.
class NotEnoughGemsSelector final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Windows::NotEnoughGemsWindow& NotEnoughGemsWindow;
    };
    explicit NotEnoughGemsSelector(Setup setup) : _notEnoughGemsWindow(setup.NotEnoughGemsWindow) {}

    void Init() override;

private:
    Windows::NotEnoughGemsWindow& _notEnoughGemsWindow;
};

/// Sells the removal of ads, and then closes its window.
class DisableAdsOffer final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        PurchaseControl& Control;
        Zelt::UI::Windows::Window& Window;
    };
    explicit DisableAdsOffer(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    Setup _setup;
};

} // namespace Game::Purchasing::UI
