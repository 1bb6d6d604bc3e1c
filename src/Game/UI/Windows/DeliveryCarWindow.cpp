/*
 * Fills the delivery window with one item per car and keeps each item in step with its car's
 * state. The window passes each group to its display, which creates the items through AddItem. An
 * item's buy button purchases the car and sends it off, and its collect button takes the profit
 * once the timer has stopped. Init hides an item whose car is not bought, so a display must call
 * Preview after AddItem, not before.
 */
#include "Game/UI/Windows/DeliveryCarWindow.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Graphics.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/BuildingState.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Windows::Delivery {

using Core::World::BuildingState;
using Core::World::Delivery::DeliveryCarState;
using Core::World::Delivery::DeliveryCarStateGroup;

void DeliveryCarItem::Init(DeliveryCarState& state) {
    _state = &state;
    _setup.Icon.SetSprite(state.Config.Icon);
    _setup.NameDisplay.SetValue(state.Config.Name);
    _setup.TimerDisplay.Init(state.DeliveryTimer);
    _setup.ButtonGroup.Init(state.Config.PriceType, state.Config.Price);
    // The handler keeps a reference to the car's state, which therefore has to outlive the item.
    // The car is sent right after it is bought, without another click.
    ListenForLife(_setup.ButtonGroup.Purchased, [&state] {
        state.Purchase();
        state.Send();
    });
    ListenForLife(_setup.CollectButton.Clicked, [this] { Collect(); });

    _setup.PurchaseSwitch.SetState(state.IsPurchased());
    ListenOnce(state.Purchased, [this] { _setup.PurchaseSwitch.SetState(true); });
    Owner().SetActive(state.IsPurchased());
    // Follow reads _state, so this has to come after the assignment at the top.
    FollowAnew();
}

void DeliveryCarItem::Preview() {
    Owner().SetActive(true);
}

Engine::Subscription DeliveryCarItem::Follow() {
    using namespace Zelt::Time;
    _setup.TimerTimeDisplay.SetValue(
        TimeConvertor::ToString(_state->Config.DeliveryTime, TimeFormatType::TwoValuesWithText));

    const auto& profitPerMinute = BuildingState::Instance().ProfitPerMinute;
    return NowAndOn(profitPerMinute.ValueChanged, [this, &profitPerMinute] {
        // The profit is counted in minutes of current income: a multiplier of 30 at 200 per minute
        // shows 6000, and 7500 once the income rises to 250.
        const double profit = _state->Config.MultiplierProfit * profitPerMinute.Value();
        _setup.ProfitDisplay.SetValue(Zelt::ScientificNotation::ToScnString(profit, 0));
    });
}

void DeliveryCarItem::Collect() const {
    // A click is ignored while the car is still on its way or has not been bought.
    if (_state->IsPurchased() && !_state->DeliveryTimer.IsActive()) {
        _state->Collect();
    }
}

DeliveryCarItem& DeliveryCarGroupDisplay::AddItem(DeliveryCarState& car) const {
    DeliveryCarItem& item = _setup.DeliveryCarItemTemplate(_setup.ParentItems, car.Id);
    item.Init(car);
    return item;
}

void DeliveryCarStandartGroupDisplay::Init(const DeliveryCarStateGroup& group) {
    for (DeliveryCarState& car : group) {
        DeliveryCarItem& item = AddItem(car);
        if (!car.IsPurchased()) {
            // AddItem has already shown the cars that are bought, so only the others enter the
            // queue, in the order of the group. With cars 1 and 2 bought out of four, 3 and 4 are
            // queued; the call after the loop reveals the next one, and each purchase asks the
            // queue again.
            ListenOnce(car.Purchased, [this] { _previewQueue.Preview(); });
            _previewQueue.Add(item);
        }
    }
    _previewQueue.Preview();
}

void DeliveryCarPremiumGroupDisplay::Init(const DeliveryCarStateGroup& group) const {
    for (DeliveryCarState& car : group) {
        AddItem(car).Preview();
    }
}

void DeliveryCarWindow::Init() {
    const auto& cars = BuildingState::Instance().DeliveryCars;
    _standartGroup.Init(cars.StandartGroup);
    _premiumGroup.Init(cars.PremiumGroup);
}

} // namespace Game::UI::Windows::Delivery
