#pragma once

#include "Engine/Drawing/Quad.h"
#include "Game/Data/Types.h"
#include "Game/UI/ImprovedUpgradeButton.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/UI/ValueDisplays.h"

namespace Engine {
class Image;
}
namespace Game::Improved {
class ImprovedState;
}

namespace Game::UI::Windows::Room {

/// The energy that an item uses and what its next level adds, or before it is bought what buying it will use. Its
/// object is off for an item whose levels add none.
class ImprovedEnergyCostsDisplay final : public Zelt::UI::Display::ValueDisplay<int> {
public:
    struct Setup {
        Engine::Text& EnergyCostsDisplay;
    };
    explicit ImprovedEnergyCostsDisplay(Setup setup) : _energyCostsDisplay(setup.EnergyCostsDisplay) {}

    void Set(const Improved::ImprovedState& improvedState);

private:
    void Render(int costs) override;

    Engine::Text& _energyCostsDisplay;
    const Improved::ImprovedState* _improvedState = nullptr;
};

/// What an item yields, and what its next level adds.
class ImprovementStateDisplay final : public Zelt::UI::Display::ValueDisplay<double> {
public:
    struct ImprovedBonusTypeData {
        Data::ImprovedBonusType Type = Data::ImprovedBonusType::Null;
        /// A key.
        std::string Header;
        Engine::Sprite Icon;
    };

    struct Setup {
        ImprovedEnergyCostsDisplay& EnergyCostsDisplay;
        Zelt::Localization::Localized::LocalizedTmp& Header;
        Engine::Image& Icon;
        Engine::Text& BonusDisplay;
        std::vector<ImprovedBonusTypeData> BonusesData;
    };
    explicit ImprovementStateDisplay(Setup setup) : _setup(std::move(setup)) {}

    void Set(const Improved::ImprovedState& improvedState);

private:
    void Render(double bonus) override;

    Setup _setup;
    const Improved::ImprovedState* _improvedState = nullptr;
};

/// The card of the item that is selected in the room window's list.
class RoomSelectedContentDisplay final : public Engine::Component {
public:
    struct Setup {
        Engine::Image& Icon;
        Zelt::Localization::Localized::LocalizedTmp& Name;
        Zelt::Localization::Localized::LocalizedTmp& Description;
        /// {0} is the level and {1} the highest.
        Zelt::Localization::Localized::FormattedLocalizedTmp& LevelDisplay;
        ImprovementStateDisplay& StateDisplay;
        /// On until the item is bought.
        Zelt::Switches::Common::Switch& UnblockSwitch;
        Zelt::Switches::Common::Switch& MaxLevelSwitch;
        ImprovedUpgradeButton& UpgradeButton;
    };
    explicit RoomSelectedContentDisplay(Setup setup) : _setup(setup) {}

    /// The condition is all that an upgrade needs besides its price.
    void Init(const Zelt::Common::ICondition& condition);
    void Set(Improved::ImprovedState& improvedState);
    void Disable() { _following.Reset(); }

private:
    Setup _setup;
    Engine::Subscription _following;
};

} // namespace Game::UI::Windows::Room
