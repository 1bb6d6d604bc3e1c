#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/Types.h"
#include "Zelt/Purchasing/IPurchase.h"

#include <vector>

namespace Game::UI {

/// Shows the one of its buy buttons that takes a price's currency, or hides itself if none does.
class PriceButtonGroup final : public Engine::Component, public Zelt::Purchasing::IPurchase<> {
public:
    struct ButtonData {
        Data::PriceType PriceType;
        /// Has a DoubleBuyButton for money, an IntBuyButton for gems.
        Engine::Object& Button;
    };

    struct Setup {
        std::vector<ButtonData> Buttons;
    };

    explicit PriceButtonGroup(Setup setup) : _buttons(std::move(setup.Buttons)) {}

    void Init(Data::PriceType priceType, double price);

private:
    template <class BuyButton, class Currency, class Price>
    void Bind(const Engine::Object& object, Currency& currency, Price price);

    std::vector<ButtonData> _buttons;
    Engine::Subscription _relaying;
};

} // namespace Game::UI
