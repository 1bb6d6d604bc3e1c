#pragma once

#include "Zelt/Common/Currency/Currency.h"
#include "Zelt/Purchasing/IPurchase.h"
#include "Zelt/Switches/State.h"

#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

// A button that spends tries to on every click, whatever its flag says, and announces the purchase only if that works.
namespace Zelt::Common::Purchased {

/// On while the balance covers the price.
class DoubleBuyButton : public Switches::Common::State, public Purchasing::IPurchase<> {
public:
    struct Setup {
        Engine::Button& Button;
        Engine::Text& PriceTmp;
    };

    explicit DoubleBuyButton(Setup setup) : _setup(setup) {}

    DoubleBuyButton& SetCurrency(Currency::ICurrency<double>& currency);
    void SetPrice(double price);

protected:
    /// What a purchase needs besides the price.
    virtual bool IsAllowed() const { return true; }
    virtual void OnClick();
    void SetPurchasePossible();

private:
    void OnCreate() override;
    Engine::Subscription Follow() override;

    Setup _setup;
    Currency::ICurrency<double>* _currency = nullptr;
    double _price = 0;
};

class IntBuyButton final : public Switches::Common::Switch, public Purchasing::IPurchase<> {
public:
    struct Setup {
        Engine::Button& Button;
        Engine::Text& PriceTmp;
        /// Whether it stays on when the balance falls short.
        bool IsAlwaysActive = true;
        /// Whether the balance follows the price, in brackets.
        bool IsRenderTotalCurrency = false;
    };

    explicit IntBuyButton(Setup setup) : _setup(setup) {}

    IntBuyButton& SetCurrency(Currency::ICurrency<int>& currency);
    void SetPrice(int price);

private:
    void OnCreate() override;
    Engine::Subscription Follow() override;
    void Refresh();

    Setup _setup;
    Currency::ICurrency<int>* _currency = nullptr;
    int _price = 0;
};

/// On while its conditions are met, and only then does a click count. It spends nothing: its listener does.
class ConditionPurchaseButton final : public Switches::Common::State, public Purchasing::IPurchase<> {
public:
    struct Setup {
        Engine::Button& Button;
    };

    explicit ConditionPurchaseButton(Setup setup) : _button(setup.Button) {}

    void AddCondition(const ICondition& condition);

private:
    void OnCreate() override;
    Engine::Subscription Follow() override;

    Engine::Button& _button;
    std::vector<const ICondition*> _conditions;
};

class FreePurchaseButton final : public Engine::Component, public Purchasing::IPurchase<> {
public:
    struct Setup {
        Engine::Button& FreeButton;
    };

    explicit FreePurchaseButton(Setup setup) : _freeButton(setup.FreeButton) {}

private:
    void OnCreate() override;

    Engine::Button& _freeButton;
};

namespace Condition {

/// On while the balance covers the price and its conditions are met. Only the price stops a click, so a scene
/// makes the button follow the flag.
class ConditionDoubleBuyButton final : public DoubleBuyButton {
public:
    using DoubleBuyButton::DoubleBuyButton;

    void AddCondition(const ICondition& condition);

private:
    bool IsAllowed() const override;

    std::vector<const ICondition*> _conditions;
};

} // namespace Condition

} // namespace Zelt::Common::Purchased
