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
#include <vector>
