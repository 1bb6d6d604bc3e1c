#pragma once

#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/UI/ChestItems.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

/// A section of things that can be bought only once. Each item leaves when it is bought, and the section with the last.
class DwindlingOfferSetItem : public Engine::Component {
protected:
    template <class Item>
    void Keep(Item& item) {
        ++_countOffers;
        ListenOnce(item.Purchased, [this, &item] {
            item.Owner().Destroy();
            --_countOffers;
            LeaveIfEmpty();
        });
    }

    void LeaveIfEmpty() const;

private:
    int _countOffers = 0;
};

namespace SpecialOffers {

/// Sells the removal of ads. It announces that purchase wherever it was made.
class DisableAdsOfferItem final : public Engine::Component, public Zelt::Purchasing::IPurchase<DisableAdsOfferItem> {
public:
    struct Setup {
        PurchaseControl& Control;
    };
    explicit DisableAdsOfferItem(Setup setup) : _control(setup.Control) {}

    void Init(Zelt::Ads::Disabling::DisabledAds& disabledAds);

private:
    PurchaseControl& _control;
};

class SpecialOfferSetItem final : public DwindlingOfferSetItem {
public:
    struct Setup {
        ItemTemplate<DisableAdsOfferItem> DisableAdsOfferItemTemplate;
        Engine::Object& ParentItems;
    };
    explicit SpecialOfferSetItem(Setup setup) : _setup(std::move(setup)) {}

    void Init(Purchases& purchases);

private:
    Setup _setup;
};

} // namespace SpecialOffers

/// Sells a manager. It announces that purchase wherever it was made.
class ManagerOfferItem final : public Engine::Component, public Zelt::Purchasing::IPurchase<ManagerOfferItem> {
public:
    using Setup = ManagerView;
    explicit ManagerOfferItem(Setup setup) : _view(setup) {}

    void Init(Offers::Managers::ManagerOffer& offer);

private:
    void OnEnable() override;

    ManagerView _view;
    double _offlineHours = 0;
};

class ManagerOfferSetItem final : public DwindlingOfferSetItem {
public:
    struct Setup {
        ItemTemplate<ManagerOfferItem> ManagerOfferItemTemplate;
        Engine::Object& ParentItems;
    };
    explicit ManagerOfferSetItem(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Offers::Managers::ManagerOfferSet& managers);

private:
    Setup _setup;
};

/// Sells a gem pack.
class SingleOfferItem final : public Engine::Component {
public:
    using Setup = GemPackView;
    explicit SingleOfferItem(Setup setup) : _view(setup) {}

    void Init(Offers::SingleOffer& offer);

private:
    GemPackView _view;
};

class SingleOfferSetItem final : public Engine::Component {
public:
    struct Setup {
        LocalizedTmp& HeadDisplay;
        ItemTemplate<SingleOfferItem> SingleOfferItemTemplate;
        Engine::Object& ParentItems;
    };
    explicit SingleOfferSetItem(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Offers::SingleOfferSet& packs) const;

private:
    Setup _setup;
};

/// The store. Init fills its sections, once; after that two of them may be gone.
class InGameStoreWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        Chests::ChestOfferSetItem& ChestOfferSetItem;
        SpecialOffers::SpecialOfferSetItem& SpecialOfferSetItem;
        InGameStore::ManagerOfferSetItem& ManagerOfferSetItem;
        SingleOfferSetItem& GemsOfferSetItem;
    };
    explicit InGameStoreWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

private:
    Setup _setup;
};

} // namespace Game::Purchasing::UI::Windows::InGameStore
