#pragma once

#include "Game/Conditions/UpgradeConditions.h"
#include "Game/UI/HeadWindow.h"
#include "Zelt/Common/Conditions/Conditions.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/UI/Windows/Window.h"

#include <optional>

namespace Game::UI::Windows {

class RoomRequiredDisplay;

/// On while the balance covers the price and the condition is met. Until it is met, a click spends nothing.
class RoomBuyButton final : public Zelt::Common::Purchased::DoubleBuyButton {
public:
    using DoubleBuyButton::DoubleBuyButton;

    void Init(const Zelt::Common::ICondition& condition) { _condition = &condition; }

private:
    bool IsAllowed() const override { return _condition != nullptr && _condition->IsCorrect(); }
    void OnClick() override;
    void OnEnable() override;

    const Zelt::Common::ICondition* _condition = nullptr;
};

namespace RoomOpening {

/// Sells a closed room. It closes as soon as the room opens, bought or not.
class RoomOpeningWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        HeadWindow& Head;
        Engine::Image& Icon;
        Zelt::Localization::Localized::LocalizedTmp& DescriptionDisplay;
        Windows::RoomRequiredDisplay& RoomRequiredDisplay;
        /// Off for a room that is not for sale.
        Zelt::Switches::Common::Switch& IsCanOpenSwitch;
        RoomBuyButton& BuyButton;
    };
    explicit RoomOpeningWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;
    void Open(Core::World::Rooms::RoomState& room);

private:
    using Window::Open;

    void OnEnable() override;
    void OnDisable() override { _upgradeCondition->SetActive(false); }
    void OnRoomOpened();

    Setup _setup;
    /// These two need the loaded game, and so are made by Init.
    std::optional<Conditions::ImprovedUpgradeCondition> _upgradeCondition;
    std::optional<Conditions::RoomOpenEnergyCostsCondition> _energyCostsCondition;
    Zelt::Common::Conditions::GroupConditions _conditions;
    Core::World::Rooms::RoomState* _roomState = nullptr;
};

} // namespace RoomOpening

} // namespace Game::UI::Windows
