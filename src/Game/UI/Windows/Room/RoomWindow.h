/*
 * Declares the window that joins a room's item list, the selected item's card and the conditions
 * for upgrading it. Callers open it with a room and may then select another item, which takes the
 * same path as a click in the list. The inherited Open is made private, so that the window can't
 * be opened from outside without a room.
 */
#pragma once

#include "Game/Conditions/UpgradeConditions.h"
#include "Game/UI/Windows/Room/RoomContentDisplay.h"
#include "Zelt/Common/Conditions/Conditions.h"
#include "Zelt/UI/Windows/Window.h"

#include <optional>

namespace Game::UI {
class HeadWindow;
}
namespace Game::UI::Windows {
class RoomRequiredDisplay;
}

namespace Game::UI::Windows::Room {

class AdministratorTab;
class RoomMetricsDisplay;
class RoomSelectedContentDisplay;

/// Where the player upgrades an open room.
class RoomWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        HeadWindow& Head;
        Room::RoomMetricsDisplay& RoomMetricsDisplay;
        RoomSelectedContentDisplay& SelectedContentDisplay;
        RoomContentDisplay& ContentDisplay;
        Room::AdministratorTab& AdministratorTab;
        Zelt::Switches::Common::Switch& AvailableAdministratorSwitch;
        RoomRequiredDisplay& RequiredDisplay;
    };
    // The base is built first and reads Frame before the setup is moved into the member.
    explicit RoomWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;
    /// Opens with the room's improvement selected.
    void Open(Core::World::Rooms::RoomState& room);
    // Works on the list as the last Open filled it, so an item of another room leaves the
    // selection alone.
    void SelectContent(const Improved::ImprovedState& item) { _setup.ContentDisplay.Select(item); }
    RoomContentDisplay& ContentDisplay() const { return _setup.ContentDisplay; }

private:
    using Window::Open;

    void OnDisable() override;
    void Show(Improved::ImprovedState& item);

    Setup _setup;
    /// These two need the loaded game, and so are made by Init.
    std::optional<Conditions::ImprovedUpgradeCondition> _upgradeCondition;
    std::optional<Conditions::ImprovedEnergyCostsCondition> _energyCostsCondition;
    // Declared after the two conditions it groups, and so destroyed before them.
    Zelt::Common::Conditions::GroupConditions _conditions;
};

} // namespace Game::UI::Windows::Room
