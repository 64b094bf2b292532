#pragma once

#include "core/OrderedMap.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// An age limit in years, with exceptions by region.
struct MinimumAgeData {
    /// Required. In whole years; the age from which the rule allows it. 0 or less allows every age.
    int DefaultAge = 0;
    /// By lower-case region code, in years; a key in upper case never matches.
    OrderedMap<std::string, int> CustomAgeEntries;

    int GetAge(std::string_view region) const { return CustomAgeEntries.ValueOr(region, DefaultAge); }
};

} // namespace VORN::Tarnox
