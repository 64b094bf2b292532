/*
 * Maps the list of earned trophies to the JSON key `trophiesEarned`.
 */
#include "profile/imports/ProfileLegacyTrophyCase.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyTrophyCase) {
    FIELD(TrophiesEarned, SerializedAs("trophiesEarned"));
}

} // namespace VORN::Tarnox
