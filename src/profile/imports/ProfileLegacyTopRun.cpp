/*
 * Maps the top run's countries, score and unclaimed reward flag to JSON keys that differ from the
 * field names in their first letter's case.
 */
#include "profile/imports/ProfileLegacyTopRun.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyTopRun) {
    FIELD(HasUnclaimedTopRunReward, SerializedAs("hasUnclaimedTopRunReward"));
    FIELD(CurrentCountry, SerializedAs("currentCountry"));
    FIELD(NextCountry, SerializedAs("nextCountry"));
    FIELD(CurrentScore, SerializedAs("currentScore"));
}

} // namespace VORN::Tarnox
