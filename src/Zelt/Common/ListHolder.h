#pragma once

#include "Engine/Storage/Record.h"

namespace Zelt::Common {

/// The record of a file that holds one list.
template <class T>
struct ListHolder {
    std::vector<T> Values;

    BOOST_DESCRIBE_CLASS(ListHolder, (), (Values), (), ())
};

} // namespace Zelt::Common
