#pragma once

#include "Services/Conduct.h"

#include <string>

namespace Services {

/// Something that is sold for real money.
struct Product {
    /// What the service knows it by.
    std::string Id;
    /// A key of the language tables.
    std::string Name;
    /// A sprite.
    std::string Icon;
};

/// Takes real money. The service sets the prices, and asks the player itself before it charges anything.
class IPayments {
public:
    virtual ~IPayments() = default;

    /// As the player is to read it. A product that the service does not sell is an Error.
    virtual std::string PriceOf(const Product& product) const = 0;
    /// True once the player has paid; false if they thought better of it or the payment failed.
    virtual Engine::Task<bool> Pay(Product product) = 0;
};

/// The stand-in, which charges nothing. Its prices are in "Services/Prices". A dialog shows its steps and hands it the
/// player's answer.
class LocalPayments final : public IPayments, private Engine::Lifetime {
public:
    enum class Step { Idle, Asking, Paying, Failed };

    static LocalPayments& Current();

    std::string PriceOf(const Product& product) const override;
    /// Cancels a payment that is under way.
    Engine::Task<bool> Pay(Product product) override;

    Step CurrentStep() const { return _step; }
    /// The one that was last asked for.
    const Product& CurrentProduct() const { return _product; }
    /// Counts only while the player is being asked.
    void Confirm();
    /// Ends the payment unpaid, at whatever step.
    void Cancel();

    Engine::Event<> StepChanged;
    /// Of a payment that the player has confirmed.
    Conduct Paying;

private:
    Engine::Routine Charge();
    void Enter(Step step);
    void Finish(bool isPaid);

    Product _product;
    Step _step = Step::Idle;
    bool _isPaid = false;
    Engine::JobHandle _charging;
    Engine::Event<> _finished;
};

} // namespace Services
