/*
 * Binds a room to the parts of its window and keeps them on the same selected item. The list
 * announces a selection, and Show then passes that item to both conditions, the card and the
 * notice of what is lacking. Init must run before a room is opened, because it makes the
 * conditions that Show dereferences.
 */
#include "Game/UI/Windows/Room/RoomWindow.h"

#include "Game/UI/HeadWindow.h"
#include "Game/UI/Windows/Room/AdministratorTab.h"
#include "Game/UI/Windows/Room/RoomMetricsDisplay.h"
#include "Game/UI/Windows/Room/RoomSelectedContentDisplay.h"
#include "Game/UI/Windows/RoomRequiredDisplay.h"

namespace Game::UI::Windows::Room {

void RoomWindow::Init() {
    ListenForLife(_setup.ContentDisplay.Selected, [this](Improved::ImprovedState& item) { Show(item); });
    _upgradeCondition.emplace();
    _energyCostsCondition.emplace(Core::World::BuildingState::Instance().Energy);
    _setup.RequiredDisplay.Init(*_upgradeCondition, *_energyCostsCondition);
    _setup.SelectedContentDisplay.Init(_conditions.Add(*_upgradeCondition).Add(*_energyCostsCondition));
}

void RoomWindow::Open(Core::World::Rooms::RoomState& room) {
    _setup.Head.Set(room.Config.Name, room.Config.MiniIcon);
    _setup.RoomMetricsDisplay.Set(room);
    // Selects the improvement, which raises Selected and so runs Show before the window itself
    // opens.
    _setup.ContentDisplay.Set(room);
    _setup.AdministratorTab.Set(room.Administrator);
    _setup.AvailableAdministratorSwitch.SetState(room.Administrator.IsAvailable);
    Open();
}

void RoomWindow::OnDisable() {
    _upgradeCondition->SetActive(false);
    _setup.SelectedContentDisplay.Disable();
    _setup.ContentDisplay.Disable();
}

void RoomWindow::Show(Improved::ImprovedState& item) {
    _upgradeCondition->Set(item.Upgrade);
    _energyCostsCondition->Set(item);
    _setup.SelectedContentDisplay.Set(item);
    // Comes after both conditions have the new item, or the notice would judge the previous one.
    _setup.RequiredDisplay.Check();
}

} // namespace Game::UI::Windows::Room
