/*
 * Sells a closed room: the button takes the money, Purchased upgrades the room's improvement, and
 * OpenChanged closes the window. The button checks a grouped condition of required level and
 * energy besides the price. Init must come first, as it makes the conditions that Open sets and
 * the button reads.
 */
#include "Game/UI/Windows/RoomOpeningWindow.h"

#include "Game/Core/World/GameCurrency.h"
#include "Game/UI/Windows/RoomRequiredDisplay.h"

namespace Game::UI::Windows {

void RoomBuyButton::OnClick() {
    if (IsAllowed()) {
        DoubleBuyButton::OnClick();
    }
}

void RoomBuyButton::OnEnable() {
    // Dereferences the condition, so the button must have had its Init before it is enabled.
    ListenWhileEnabled(_condition->CorrectChanged, [this] { SetPurchasePossible(); });
    DoubleBuyButton::OnEnable();
}

namespace RoomOpening {

void RoomOpeningWindow::Init() {
    _upgradeCondition.emplace();
    _energyCostsCondition.emplace(Core::World::BuildingState::Instance().Energy);
    _setup.BuyButton.SetCurrency(Core::World::GameCurrency::Instance().Money);
    _setup.BuyButton.Init(_conditions.Add(*_upgradeCondition).Add(*_energyCostsCondition));
    _setup.RoomRequiredDisplay.Init(*_upgradeCondition, *_energyCostsCondition);
}

void RoomOpeningWindow::Open(Core::World::Rooms::RoomState& room) {
    // Set before the window opens, because OnEnable subscribes to this room's OpenChanged.
    _roomState = &room;
    _setup.Head.Set(room.Config.Name, room.Config.MiniIcon);
    _setup.Icon.SetSprite(room.Config.Icon);
    _setup.DescriptionDisplay.SetValue(room.Config.Description);
    _setup.BuyButton.SetPrice(room.Config.OpenPrice);
    _upgradeCondition->Set(room.Improvement.Upgrade);
    _energyCostsCondition->Set(room);
    _setup.RoomRequiredDisplay.Check();
    _setup.IsCanOpenSwitch.SetState(room.Config.IsCanOpen);
    Open();
}

void RoomOpeningWindow::OnEnable() {
    ListenWhileEnabled(_setup.BuyButton.Purchased, [this] { _roomState->Improvement.Upgrade.Upgrade(); });
    ListenWhileEnabled(_roomState->OpenChanged, [this] { OnRoomOpened(); });
}

void RoomOpeningWindow::OnRoomOpened() {
    // The room may open while the window is already on its way out, and Close is not called a
    // second time then.
    if (State() != Zelt::UI::Windows::StateWindow::Closing) {
        Close();
    }
}

} // namespace RoomOpening

} // namespace Game::UI::Windows
