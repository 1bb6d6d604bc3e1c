/*
 * Declares the window that offers a chest, the window that shows its contents once granted, and
 * the two kinds of row that the latter is built from. All of them get their widgets by reference
 * through a Setup and own none of them. Both windows add an Open that takes data and make the
 * inherited one private, so that callers of these types cannot open them unfilled.
 */
#pragma once

#include "Game/Purchasing/Offers/ChestOffers.h"
#include "Game/Purchasing/UI/OfferViews.h"
#include "Zelt/Common/Purchased/BuyButtons.h"

namespace Game::Purchasing::UI::Windows {

namespace ChestInfo {

/// Tells what a paid chest holds, and sells it.
class ChestInfoWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    // Everything but Frame is a reference, so whoever builds the window must supply each widget
    // and keep it alive as long as the window.
    struct Setup {
        Window::Setup Frame;
        LocalizedTmp& NameDisplay;
        Engine::Image& Icon;
        FormattedLocalizedTmp& ReputationDisplay;
        FormattedLocalizedTmp& EmblemsDisplay;
        FormattedLocalizedTmp& BlueprintsDisplay;
        Zelt::Common::Purchased::IntBuyButton& PurchaseButton;
    };
    // The base is initialised before _setup, so Frame is read before setup is moved from.
    explicit ChestInfoWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;
    void Open(Offers::Chests::ChestOffer& offer);

private:
    using Window::Open;
    void OnEnable() override;

    Setup _setup;
    // Not owned. Null until the first Open with an offer, and kept after closing, so the offer
    // must still exist whenever the button can fire.
    Offers::Chests::ChestOffer* _offer = nullptr;
};

} // namespace ChestInfo

namespace ChestReward {

/// The blueprints that one kind of visitor got.
class ChestRewardItem final : public Engine::Component {
public:
    struct Setup {
        Engine::Image& Icon;
        LocalizedTmp& NameDisplay;
        FormattedLocalizedTmp& BlueprintsCountDisplay;
        Engine::Object& BlueprintsPanel;
    };
    explicit ChestRewardItem(Setup setup) : _setup(setup) {}

    void Init(const Data::ChestRewardData& reward) const;

private:
    Setup _setup;
};

/// An amount of one currency.
class RewardCompensationItem final : public Engine::Component {
public:
    struct Setup {
        FormattedLocalizedTmp& CountDisplay;
    };
    explicit RewardCompensationItem(Setup setup) : _countDisplay(setup.CountDisplay) {}

    void Init(double count) const;

private:
    FormattedLocalizedTmp& _countDisplay;
};

/// Opens by itself for every chest that is granted, and shows what was in it.
class ChestRewardWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        ItemTemplate<ChestRewardItem> ChestRewardItemTemplate;
        ItemTemplate<RewardCompensationItem> ReputationItemTemplate;
        ItemTemplate<RewardCompensationItem> TrustEmblemsItemsTemplate;
        ItemTemplate<RewardCompensationItem> CompensationItemTemplate;
        // Visitor rows go below this object and currency rows below ParentCurrencies, though
        // _items tracks both kinds together.
        Engine::Object& ParentItems;
        Engine::Object& ParentCurrencies;
        Engine::Object& ContinuePanel;
    };
    explicit ChestRewardWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;
    /// Replaces what is still shown of an earlier chest.
    void Open(const Data::ChestsRewardData& reward);

private:
    using Window::Open;
    // Also stops the wait, so that it cannot show the continue panel after the window has gone.
    void OnDisable() override { Clear(); }
    void AddCurrency(const ItemTemplate<RewardCompensationItem>& itemTemplate, double count);
    void Clear();

    Setup _setup;
    // The owner objects of the rows, not the row components, since Clear has to destroy the whole
    // object.
    std::vector<Engine::Object*> _items;
    // Kept only so that Clear can stop the wait. The first Open stops it before anything has been
    // played.
    Engine::JobHandle _untilContinue;
};

} // namespace ChestReward

} // namespace Game::Purchasing::UI::Windows
