#pragma once

#include "Engine/Storage/Record.h"

namespace Zelt::ScientificNotation {

/// The saved form of an amount that can grow very large. The mantissa keeps at most 15 digits before the point.
struct ScientificNotationData {
    ScientificNotationData() = default;
    explicit ScientificNotationData(double value);

    double ToDouble() const;
    /// An amount that is not finite is an Error.
    void Validate() const;

    double Mantissa = 0;
    int Order = 0;
};
BOOST_DESCRIBE_STRUCT(ScientificNotationData, (), (Mantissa, Order))

} // namespace Zelt::ScientificNotation
