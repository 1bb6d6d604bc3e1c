/*
 * Shows the buy button that matches a price type, switches the others off, and gives the chosen
 * one its currency and price. Init does the choosing and Bind the wiring; from then on a purchase
 * on that button is raised again as the group's own Purchased, so a listener need not know which
 * button was pressed.
 */
#include "Game/UI/PriceButtonGroup.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/GameCurrency.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/ZeltMath.h"

namespace Game::UI {

using Core::World::GameCurrency;
using Zelt::Common::Purchased::DoubleBuyButton;
using Zelt::Common::Purchased::IntBuyButton;

template <class BuyButton, class Currency, class Price>
void PriceButtonGroup::Bind(const Engine::Object& object, Currency& currency, Price price) {
    auto* button = object.Find<BuyButton>();
    if (button == nullptr) {
        throw Engine::Error("\"{}\" has no buy button for its price type", object.Path());
    }
    button->SetCurrency(currency).SetPrice(price);
    // One field holds the relay, so a repeated Init overwrites the subscription to the button that
    // was bound before.
    _relaying = button->Purchased.Subscribe([this] { Purchased.Raise(); });
}

void PriceButtonGroup::Init(Data::PriceType priceType, double price) {
    const Engine::Object* chosen = nullptr;
    for (const ButtonData& data : _buttons) {
        data.Button.SetActive(data.PriceType == priceType);
        if (data.PriceType == priceType) {
            chosen = &data.Button;
        }
    }

    if (chosen == nullptr) {
        Owner().SetActive(false);
    } else if (priceType == Data::PriceType::Money) {
        Bind<DoubleBuyButton>(*chosen, GameCurrency::Instance().Money, price);
    } else if (priceType == Data::PriceType::Gems) {
        // IntBuyButton takes a whole price, so the double is converted first; the money branch
        // passes it on as it is.
        Bind<IntBuyButton>(*chosen, GameCurrency::Instance().Gems, Zelt::ZeltMath::Saturate<int>(price));
    }
}

} // namespace Game::UI
