#pragma once

#include "Game/Purchasing/Offers/ManagerOffers.h"
#include "Game/Purchasing/UI/OfferViews.h"
#include "Zelt/Switches/State.h"

namespace Game::Purchasing::UI::Windows::Managers {

using Offers::Managers::ManagerOffer;
using Offers::Managers::ManagerOfferSet;

/// A manager, who is for sale until hired, here or in the store.
class ManagerItem final : public Engine::Component, public Zelt::Purchasing::IPurchase<ManagerItem> {
public:
    struct Setup {
        ManagerView View;
        Zelt::Switches::Common::Switch& PurchasedSwitch;
    };
    explicit ManagerItem(Setup setup) : _setup(setup) {}

    void Init(ManagerOffer& offer);

private:
    Setup _setup;
};

/// Every manager, in the order of their ids.
class ManagersDisplay final : public Engine::Component {
public:
    struct Setup {
        ItemTemplate<ManagerItem> ManagerItemTemplate;
        Engine::Object& ParentItems;
    };
    explicit ManagersDisplay(Setup setup) : _setup(std::move(setup)) {}

    void Init(const ManagerOfferSet& managers) const;

private:
    Setup _setup;
};

/// What the hired managers add up to.
class ManagersMetricsDisplay final : public Engine::Component {
public:
    struct Setup {
        FormattedLocalizedTmp& ProfitDisplay;
        FormattedLocalizedTmp& OfflineEarningsDisplay;
    };
    explicit ManagersMetricsDisplay(Setup setup) : _setup(setup) {}

    /// Before it is first enabled.
    void Init(const ManagerOfferSet& managers) { _managers = &managers; }

private:
    void OnEnable() override;
    void Show() const;

    Setup _setup;
    const ManagerOfferSet* _managers = nullptr;
};

class ManagersWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        ManagersMetricsDisplay& MetricsDisplay;
        Managers::ManagersDisplay& ManagersDisplay;
    };
    explicit ManagersWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

private:
    Setup _setup;
};

/// Keeps a manager's desk empty until they are hired.
class ManagerPresence final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        int ManagerId = 0;
        Engine::Object& Figure;
    };
    explicit ManagerPresence(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    Setup _setup;
};

} // namespace Game::Purchasing::UI::Windows::Managers
