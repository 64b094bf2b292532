/*
 * Maps the current mission set, its active missions and the state tied to ads to JSON keys.
 */
#include "profile/imports/ProfileLegacyMissions.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyMissions) {
    FIELD(CurrentMissionSet, SerializedAs("currentMissionSet"));
    FIELD(ActiveMissions, SerializedAs("activeMissions"));
    FIELD(IsCurrentSetCompletedOnceWithAds, SerializedAs("isCurrentSetCompletedOnceWithAds"));
    // This is a date, which the migrator stores as the last ads check.
    FIELD(CurrentCompleteWithAdsMissionSetAt, SerializedAs("currentCompleteWithAdsMissionSetAt"));
    FIELD(CurrentSkipWithAdsMission, SerializedAs("currentSkipWithAdsMission"));
}

} // namespace VORN::Tarnox
