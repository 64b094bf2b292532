/*
 * Holds one achievement as the old save numbered it.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyAchievementState {
    // Indexes the migrator's id table, so 3 becomes OwnCharacters.
    int Type = 0;
    int Progress = 0;
    int Tier = 0;
};

} // namespace VORN::Tarnox
