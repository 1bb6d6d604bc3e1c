/*
 * Small components that join a display in the interface to one of the player's balances. Each gets
 * its displays by reference when it is built and does nothing with them until Init. The display's
 * number type has to fit the currency: money and reputation are doubles, gems and trust emblems
 * are whole numbers.
 */
#pragma once

#include "Zelt/Initialization/Initiation.h"
#include "Zelt/UI/ValueDisplays.h"

// Each binds its displays to the player's currencies at start-up.
namespace Game::UI::Display {

class GameCurrencyDisplay final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        Zelt::UI::Display::DoubleValueDisplay& MoneyDisplay;
        Zelt::UI::Display::IntValueDisplay& GemsDisplay;
    };

    explicit GameCurrencyDisplay(Setup setup) : _setup(setup) {}
    void Init() override;

private:
    // Holds references only, so the displays must outlive this component.
    Setup _setup;
};

class ReputationCurrencyDisplay final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        Zelt::UI::Display::DoubleValueDisplay& Display;
    };

    explicit ReputationCurrencyDisplay(Setup setup) : _display(setup.Display) {}
    void Init() override;

private:
    Zelt::UI::Display::DoubleValueDisplay& _display;
};

class TrustEmblemsCurrencyDisplay final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    struct Setup {
        Zelt::UI::Display::IntValueDisplay& Display;
    };

    explicit TrustEmblemsCurrencyDisplay(Setup setup) : _display(setup.Display) {}
    void Init() override;

private:
    Zelt::UI::Display::IntValueDisplay& _display;
};

} // namespace Game::UI::Display
