/*
 * Declares the display of an administrator and the tab that holds it. The tab only forwards Set,
 * so the display does all the work and keeps all the state. The display's Init prepares the
 * purchase button, and Set chooses whose values are shown and who gains the experience bought.
 */
#pragma once

#include "Game/UI/Following.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Localization/Localized.h"

namespace Engine {
class Image;
}
namespace Game::Core::Assistants {
// Declared only, since the header uses it just as a reference and a pointer.
class Administrator;
}
namespace Zelt::Progress {
class ProgressBar;
}

namespace Game::UI::Windows::Room {

/// Shows an administrator, and sells experience for gems until the highest level is reached.
class AdministratorDisplay final : public Following<>, public Zelt::Initialization::IThreadInitiation {
public:
    using Localized = Zelt::Localization::Localized::Localized;

    struct Setup {
        Engine::Image& Icon;
        Localized& Name;
        Localized& LevelDisplay;
        Localized& ExperienceDisplay;
        Zelt::Progress::ProgressBar& ExperienceBar;
        Localized& BonusDisplay;
        Localized& PurchaseExperienceDisplay;
        Zelt::Common::Purchased::IntBuyButton& BuyExperienceButton;
        // The same number is shown to the player and added on purchase, so the two cannot differ.
        int PurchaseExperienceCount = 0;
        /// In gems.
        int PriceExperience = 0;
    };
    explicit AdministratorDisplay(Setup setup) : _setup(setup) {}

    void Init() override;
    // Keeps the address, so the administrator has to outlive its time on display.
    void Set(Core::Assistants::Administrator& administrator);

private:
    Engine::Subscription Follow() override;
    void Render();

    Setup _setup;
    // Null until the first Set; Follow, Render and the purchase handler use it without a check.
    Core::Assistants::Administrator* _administrator = nullptr;
};

/// The room window's second page.
class AdministratorTab final : public Engine::Component {
public:
    struct Setup {
        Room::AdministratorDisplay& AdministratorDisplay;
    };
    explicit AdministratorTab(Setup setup) : _administratorDisplay(setup.AdministratorDisplay) {}

    void Set(Core::Assistants::Administrator& administrator) { _administratorDisplay.Set(administrator); }

private:
    AdministratorDisplay& _administratorDisplay;
};

} // namespace Game::UI::Windows::Room
