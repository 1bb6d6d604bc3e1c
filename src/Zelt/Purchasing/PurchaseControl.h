#pragma once

#include "Services/Payments.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Purchasing/IPurchase.h"
#include "Zelt/UI/Windows/Window.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zelt::Localization::Localized {
class LocalizedTmp;
}

namespace Zelt::Purchasing {

/// A button that sells a product for real money. It announces the purchase once it is paid, even if its window has
/// closed meanwhile. It is never busy: a click asks anew, whatever became of the one before.
class PurchaseControl final : public Engine::Component, public IPurchase<> {
public:
    struct Setup {
        Services::IPayments& Payments;
        Engine::Button& Button;
        Engine::Text& Price;
    };
    explicit PurchaseControl(Setup setup) : _setup(setup) {}

    void SetProduct(Services::Product product);
    /// For good: what it sold can be had only once.
    void Disable() const;

private:
    void OnCreate() override;
    Engine::Routine Buy();

    Setup _setup;
    Services::Product _product;
};

/// The dialog of the stand-in for paying. It is open for as long as a payment is under way, and closing it cancels
/// that.
class PaymentWindow final : public UI::Windows::Window, public Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        Services::LocalPayments& Payments;
        Engine::Image& Icon;
        Localization::Localized::LocalizedTmp& Name;
        Engine::Text& Price;
        // Each of these three is shown at its step alone.
        Engine::Button& Confirm;
        Engine::Object& Waiting;
        Engine::Object& Failure;
    };
    explicit PaymentWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

private:
    void ShowStep();

    Setup _setup;
};

} // namespace Zelt::Purchasing
