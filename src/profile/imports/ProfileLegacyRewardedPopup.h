/*
 * Two rewarded popup timestamps, default-constructed until values are read in.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyRewardedPopup {
    DateTime LastCapReset;
    DateTime LastTimeOfflineEarningsGiven;
};

} // namespace VORN::Tarnox
