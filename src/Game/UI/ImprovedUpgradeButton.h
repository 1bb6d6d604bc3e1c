#pragma once

#include "Zelt/Common/Capabilities.h"
#include "Zelt/Switches/States.h"

namespace Engine {
class Text;
}
namespace Game::Improved {
class ImprovedStateUpgrade;
}

namespace Game::UI {

/// Sells an item's next level, and is on while that can be bought.
class ImprovedUpgradeButton final : public Zelt::Switches::States::ButtonState {
public:
    struct Setup {
        Engine::Button& Button;
        Engine::Text& PriceDisplay;
    };
    explicit ImprovedUpgradeButton(Setup setup) : ButtonState({setup.Button}), _priceDisplay(setup.PriceDisplay) {}

    void Init(Zelt::Common::Currency::ICurrency<double>& currency, const Zelt::Common::ICondition& condition);
    void Set(Improved::ImprovedStateUpgrade& upgrade);
    /// The click. It spends nothing on a level that cannot be had.
    void Upgrade();

private:
    Engine::Subscription Follow() override;
    /// All but the price.
    bool IsAllowed() const;
    void RenderPrice();
    void CheckAvailable();

    Engine::Text& _priceDisplay;
    Zelt::Common::Currency::ICurrency<double>* _currency = nullptr;
    const Zelt::Common::ICondition* _condition = nullptr;
    Improved::ImprovedStateUpgrade* _upgrade = nullptr;
};

} // namespace Game::UI
