/*
 * Holds the old mission progress.
 */
#pragma once

#include "records/events/MissionsModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyMissions {
    int CurrentMissionSet = 0;
    // Entries may be null; the migrator skips those.
    std::vector<Shared<MissionEntry>> ActiveMissions;
    bool IsCurrentSetCompletedOnceWithAds = false;
    DateTime CurrentCompleteWithAdsMissionSetAt;
    int CurrentSkipWithAdsMission = -1;
};

} // namespace VORN::Tarnox
