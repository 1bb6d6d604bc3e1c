#pragma once

#include "Zelt/Common/Capabilities.h"
#include "Zelt/Common/Values/Values.h"

namespace Zelt::Common::Currency {

template <class T>
class ICurrency : public Values::ISettable<T>, public IAdditive<T> {
public:
    virtual bool CheckSpend(T value) const = 0;
    /// Spends the price, or raises FailedSpend and returns false.
    virtual bool TrySpend(T value) = 0;

    /// Carries the shortfall.
    Engine::Event<T> FailedSpend;
};

/// A balance. It may hold a fraction, but only whole units count when it is spent.
template <class T>
class Currency final : public Values::Stored<T, ICurrency<T>> {
public:
    explicit Currency(T value = {}) : Values::Stored<T, ICurrency<T>>(value) {}

    /// Unchecked, and does not raise Added.
    void Set(T value) override { this->Assign(value); }
    /// An amount that is negative or not finite is an Error and changes nothing. The balance saturates.
    void Add(T value) override;
    bool CheckSpend(T value) const override;
    bool TrySpend(T value) override;
};

extern template class Currency<int>;
extern template class Currency<double>;

using IntCurrency = Currency<int>;
using DoubleCurrency = Currency<double>;

} // namespace Zelt::Common::Currency
