#pragma once

#include "core/OrderedMap.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// An age limit in years, with exceptions by region.
struct MinimumAgeData {
    int DefaultAge = 0;
    OrderedMap<std::string, int> CustomAgeEntries; ///< By lower-case region code.

    int GetAge(std::string_view region) const { return CustomAgeEntries.ValueOr(region, DefaultAge); }
};

/// The game-data section "ageGroups".
struct AgeGroupsData {
    MinimumAgeData DataConsentAge;
    MinimumAgeData SocialProviderUsageAge;
};

} // namespace VORN::Tarnox
