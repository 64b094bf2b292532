#pragma once

#include "records/analytics/MinimumAgeData.h"

namespace VORN::Tarnox {

/// The game-data section "ageGroups".
struct AgeGroupsData {
    MinimumAgeData DataConsentAge; ///< Required. From which age the player may give consent; by region.
    /// Required. From which age social logins are offered; only its default is read.
    MinimumAgeData SocialProviderUsageAge;
};

} // namespace VORN::Tarnox
