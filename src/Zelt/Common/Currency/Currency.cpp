/*
 * Adds to and spends from a balance, comparing and charging prices in whole units while the
 * balance keeps its fraction.
 */
#include "Zelt/Common/Currency/Currency.h"

#include "Engine/Core/Error.h"
#include "Zelt/ZeltMath.h"

#include <cmath>

namespace Zelt::Common::Currency {

template <class T>
void Currency<T>::Add(T value) {
    // NaN is not less than zero, so it needs the second test.
    if (value < 0 || !std::isfinite(value)) {
        throw Engine::Error("The value cannot be less than zero");
    }
    this->Assign(ZeltMath::SaturatingSum(this->Value(), value));
    this->Added.Raise(value);
}

template <class T>
bool Currency<T>::CheckSpend(T value) const {
    // A balance of 5.7 covers a price of 5.9, since both count as 5; spending then leaves 0.7.
    return std::floor(this->Value()) >= std::floor(value);
}

template <class T>
bool Currency<T>::TrySpend(T value) {
    if (!CheckSpend(value)) {
        this->FailedSpend.Raise(ZeltMath::Saturate<T>(std::floor(value) - std::floor(this->Value())));
        return false;
    }
    this->Assign(ZeltMath::Saturate<T>(this->Value() - std::floor(value)));
    return true;
}

template class Currency<int>;
template class Currency<double>;

} // namespace Zelt::Common::Currency
