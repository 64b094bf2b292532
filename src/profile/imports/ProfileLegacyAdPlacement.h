/*
 * Holds the daily ad count, which becomes the new model's total.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyAdPlacement {
    DateTime DailyCountDate;
    int DailyCount = 0;
};

} // namespace VORN::Tarnox
