/*
 * A one-flag record, described with Boost.Describe so that its member can be enumerated.
 */
#pragma once

#include "Engine/Storage/Record.h"

namespace Zelt::Ads::Disabling {

struct DisabledAdsStateData {
    bool IsPurchased = false;
};
BOOST_DESCRIBE_STRUCT(DisabledAdsStateData, (), (IsPurchased))

} // namespace Zelt::Ads::Disabling
