/*
 * Maps season hunt progress to JSON keys. The token count is stored under the shorter
 * `tokensThisSeason`, so look for that name in documents.
 */
#include "profile/imports/ProfileLegacySeasonHunt.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacySeasonHunt) {
    FIELD(TokensPickedUpThisSeason, SerializedAs("tokensThisSeason"));
    FIELD(ThisSeasonTimeSlotId, SerializedAs("thisSeasonTimeSlotId"));
    FIELD(RewardsThisSeason, SerializedAs("rewardsThisSeason"));
    FIELD(ShownNewSeasonPopup, SerializedAs("shownNewSeasonPopup"));
}

} // namespace VORN::Tarnox
