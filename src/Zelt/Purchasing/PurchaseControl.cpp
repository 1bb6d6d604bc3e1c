/*
 * Runs a purchase from the click to the announcement, and shows the dialog for local payments. The
 * button starts a routine that waits for the payment service. The window keeps no state of its own
 * about the payment: it redraws itself from the service's current step whenever that changes, and
 * sends confirming and closing back to the service.
 */
#include "Zelt/Purchasing/PurchaseControl.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Saving/SaveRequests.h"

namespace Zelt::Purchasing {

void PurchaseControl::SetProduct(Services::Product product) {
    _product = std::move(product);
    _setup.Price.SetText(_setup.Payments.PriceOf(_product));
}

void PurchaseControl::Disable() const {
    _setup.Button.SetInteractable(false);
}

void PurchaseControl::OnCreate() {
    ListenForLife(_setup.Button.Clicked, [this] { Start(Buy()); });
}

Engine::Routine PurchaseControl::Buy() {
    auto payment = _setup.Payments.Pay(_product);
    const bool isPaid = co_await payment;
    // A payment that does not succeed ends here without an event. After a success the announcement
    // comes first, so that what listeners grant can be part of the save.
    if (isPaid) {
        Purchased.Raise();
        Saving::SaveRequests::Request();
    }
}

void PaymentWindow::Init() {
    ListenForLife(_setup.Payments.StepChanged, [this] { ShowStep(); });
    ListenForLife(_setup.Confirm.Clicked, [this] { _setup.Payments.Confirm(); });
    ListenForLife(Closing, [this] { _setup.Payments.Cancel(); });
}

void PaymentWindow::ShowStep() {
    using Step = Services::LocalPayments::Step;
    const Step step = _setup.Payments.CurrentStep();
    if (step == Step::Idle) {
        // Closing cancels the payment, which may bring the Idle step back here while the window is
        // still closing; it must not be closed a second time.
        if (State() != UI::Windows::StateWindow::Closing) {
            Close();
        }
        return;
    }
    _setup.Confirm.Owner().SetActive(step == Step::Asking);
    _setup.Waiting.SetActive(step == Step::Paying);
    _setup.Failure.SetActive(step == Step::Failed);
    // Only this step fills in the product and opens the window; the later ones just switch the
    // three parts of a window already open.
    if (step == Step::Asking) {
        const Services::Product& product = _setup.Payments.CurrentProduct();
        _setup.Icon.SetSprite(product.Icon);
        _setup.Name.SetValue(product.Name);
        _setup.Price.SetText(_setup.Payments.PriceOf(product));
        Open();
    }
}

} // namespace Zelt::Purchasing
