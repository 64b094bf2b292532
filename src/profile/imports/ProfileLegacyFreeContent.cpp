/*
 * Maps the free gifts already taken to JSON keys.
 */
#include "profile/imports/ProfileLegacyFreeContent.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyFreeContent) {
    // The key speaks of links clicked, while the shop model treats the entries as rewards claimed.
    FIELD(SocialMediaRewardsClaimed, SerializedAs("socialMediaLinksClicked"));
    FIELD(LastCollectedFreeLootboxTime, SerializedAs("lastCollectedFreeLootboxTime"));
    FIELD(LastWeekFacebookGiftWasCollected, SerializedAs("lastWeekFacebookGiftWasCollected"));
    FIELD(FreeTokenBoxClaimed, SerializedAs("freeTokenBoxClaimed"));
}

} // namespace VORN::Tarnox
