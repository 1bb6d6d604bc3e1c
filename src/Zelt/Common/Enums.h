#pragma once

#include "Engine/Storage/Record.h"

#include <boost/describe/enum_from_string.hpp>

namespace Zelt::Common::Enums {

enum class GenderType { Null, Male, Female };
BOOST_DESCRIBE_ENUM(GenderType, Null, Male, Female)

/// The value with exactly that name, or the enumeration's zero.
template <class T>
T GetType(const std::string& value) {
    T result{};
    boost::describe::enum_from_string(value.c_str(), result);
    return result;
}

} // namespace Zelt::Common::Enums
