/*
 * Maps the old achievement list, and the trophy case nested beside it, to JSON keys.
 */
#include "profile/imports/ProfileLegacyAchievements.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyAchievements) {
    FIELD(Achievements, SerializedAs("achievements"));
    FIELD(TrophyCase, SerializedAs("trophyCase"));
}

} // namespace VORN::Tarnox
