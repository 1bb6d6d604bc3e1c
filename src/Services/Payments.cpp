/*
 * Leads a payment through its steps while Pay waits for _finished. Confirm and Cancel bring in the
 * player's answer, and Confirm starts Charge, which either finishes the payment or stops at
 * Failed.
 */
#include "Services/Payments.h"

#include "Engine/Core/Statics.h"
#include "Engine/Storage/Resources.h"

namespace Services {

LocalPayments& LocalPayments::Current() {
    return Engine::Static<LocalPayments>();
}

std::string LocalPayments::PriceOf(const Product& product) const {
    constexpr std::string_view path = "Services/Prices";
    auto& resources = Engine::Resources::Current();
    const auto& prices = resources.Load<std::map<std::string, std::string>>(path);
    const auto found = prices.find(product.Id);
    if (found == prices.end()) {
        throw Engine::Error("{}: {}: the product has no price", Engine::Resources::NameOf(path), product.Id);
    }
    if (found->second.empty()) {
        throw Engine::Error("{}: {}: the price is empty, and its button would be blank",
                            Engine::Resources::NameOf(path), product.Id);
    }
    return found->second;
}

Engine::Task<bool> LocalPayments::Pay(Product product) {
    // Must come before the wait below, as the _finished that it raises for an earlier payment
    // would end the new one too.
    Cancel();
    _product = std::move(product);
    Enter(Step::Asking);
    co_await Engine::Raised(_finished);
    co_return _isPaid;
}

void LocalPayments::Confirm() {
    if (_step == Step::Asking) {
        Enter(Step::Paying);
        _charging = Engine::StartRoutine(*this, Charge());
    }
}

void LocalPayments::Cancel() {
    if (_step != Step::Idle) {
        // Otherwise the charge could later finish a payment that has already ended unpaid.
        _charging.Stop();
        Finish(false);
    }
}

Engine::Routine LocalPayments::Charge() {
    const bool isAccepted = co_await Consider(Paying);
    if (isAccepted) {
        Finish(true);
    } else {
        // _finished is not raised here, so Pay goes on waiting until Cancel ends the failed
        // payment.
        Enter(Step::Failed);
    }
}

void LocalPayments::Enter(Step step) {
    _step = step;
    StepChanged.Raise();
}

void LocalPayments::Finish(bool isPaid) {
    // Set before the events, since Pay reads it when it wakes.
    _isPaid = isPaid;
    Enter(Step::Idle);
    _finished.Raise();
}

} // namespace Services
