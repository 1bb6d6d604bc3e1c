#include "Zelt/ScientificNotation/ScientificNotationData.h"

#include "Engine/Core/Error.h"

#include <cmath>

namespace Zelt::ScientificNotation {

namespace {

/// The highest power of ten that the mantissa holds.
constexpr int Epsilon = 14;

} // namespace

ScientificNotationData::ScientificNotationData(double value) : Mantissa(value) {
    if (std::isfinite(value) && value >= std::pow(10, Epsilon)) {
        Order = static_cast<int>(std::log10(value)) - Epsilon;
        Mantissa = value / std::pow(10, Order);
        // Rounding must not turn the very largest amounts into ones that cannot be read back.
        while (!std::isfinite(ToDouble())) {
            Mantissa = std::nextafter(Mantissa, 0);
        }
    }
}

double ScientificNotationData::ToDouble() const {
    return Mantissa * std::pow(10, Order);
}

void ScientificNotationData::Validate() const {
    if (!std::isfinite(ToDouble())) {
        throw Engine::Error("the amount is not finite");
    }
}

} // namespace Zelt::ScientificNotation
