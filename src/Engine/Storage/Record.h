#pragma once

// What a header needs to declare records and enumerations for Json.h:
//
//     struct TimerData {
//         bool IsActive = false;
//         std::int64_t EndDate = 0;
//     };
//     BOOST_DESCRIBE_STRUCT(TimerData, (), (IsActive, EndDate))
//
//     enum class PriceType { Null, Real, Gems, Money };
//     BOOST_DESCRIBE_ENUM(PriceType, Null, Real, Gems, Money)

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a value means beyond its type: the sense that content must make, checked wherever a record's field is read
/// from content. Saves are read as they were written.
enum class Meaning {
    /// A length, a duration, a size or a count: above 0 (each number of a vector).
    Positive,
    /// An amount that may be nothing, such as hours of a delay: 0 or more.
    NotNegative,
    /// Two numbers, the least and the most, both above 0 and the least first.
    Span,
    /// A text, or a list, that holds something.
    Filled,
};

struct Sense {
    std::string_view Key;
    Engine::Meaning Meaning;
};

} // namespace Engine
