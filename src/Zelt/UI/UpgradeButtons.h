/*
 * Declares two switch states that tie a button and its price label to a currency, an upgradable
 * and an increment. The constructors take the scene objects, while the setters supply the sources
 * later, so the source pointers start out null and HasSources tests for that. One button counts in
 * double and has a localized label, the other counts in int and fills a format string.
 */
#pragma once

#include "Zelt/Switches/States.h"

#include <string>

namespace Engine {
class Text;
}

namespace Zelt::Localization::Localized {
class Localized;
}

// Each is on while the next level can be bought, and buys one level with a click.
namespace Zelt::UI::Buttons {

class DoubleUpgradeButton final : public Switches::States::ButtonState {
public:
    struct Setup {
        Engine::Button& Button;
        Localization::Localized::Localized& PriceDisplay;
    };

    explicit DoubleUpgradeButton(Setup setup) : ButtonState({setup.Button}), _priceDisplay(setup.PriceDisplay) {}

    // Returns the button itself, as the other setters do, so that the calls can be chained.
    DoubleUpgradeButton& SetCurrency(Common::Currency::ICurrency<double>& currency);
    DoubleUpgradeButton& SetUpgradable(Common::Upgrade::IUpgradable& upgradable);
    DoubleUpgradeButton& SetIncrement(const Common::Increments::IIncrement<double>& increment);

    /// Of the next level, as last shown.
    double Price() const { return _price; }

private:
    void OnCreate() override;
    Engine::Subscription Follow() override;
    // False until the currency, the upgradable and the increment have all been given, in whatever
    // order.
    bool HasSources() const { return _currency != nullptr && _upgradable != nullptr && _increment != nullptr; }
    void RefreshPrice();
    void Check();

    Localization::Localized::Localized& _priceDisplay;
    Common::Currency::ICurrency<double>* _currency = nullptr;
    Common::Upgrade::IUpgradable* _upgradable = nullptr;
    const Common::Increments::IIncrement<double>* _increment = nullptr;
    // Stays 0 until a price has been worked out, so Price() gives 0 before then.
    double _price = 0;
};

class IntUpgradeButton final : public Switches::States::ButtonState {
public:
    struct Setup {
        Engine::Button& Button;
        Engine::Text& PriceDisplay;
        /// {0} is the price and {1} the balance.
        std::string StringFormat = "{0}";
    };

    explicit IntUpgradeButton(Setup setup)
        : ButtonState({setup.Button}),
          _priceDisplay(setup.PriceDisplay),
          _stringFormat(std::move(setup.StringFormat)) {}

    IntUpgradeButton& SetCurrency(Common::Currency::ICurrency<int>& currency);
    // Takes the upgradable and its price together, so one cannot be given without the other.
    IntUpgradeButton& Set(Common::Upgrade::IUpgradable& upgradable, const Common::Increments::IIncrement<int>& price);

private:
    void OnCreate() override;
    Engine::Subscription Follow() override;
    bool HasSources() const { return _currency != nullptr && _upgradable != nullptr; }
    void Render();

    Engine::Text& _priceDisplay;
    std::string _stringFormat;
    Common::Currency::ICurrency<int>* _currency = nullptr;
    Common::Upgrade::IUpgradable* _upgradable = nullptr;
    const Common::Increments::IIncrement<int>* _price = nullptr;
};

} // namespace Zelt::UI::Buttons
