/*
 * Maps two timestamps to JSON keys that begin with a capital letter, unlike the keys of the
 * neighbouring records.
 */
#include "profile/imports/ProfileLegacyRewardedPopup.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyRewardedPopup) {
    FIELD(LastCapReset, SerializedAs("LastCapReset"));
    FIELD(LastTimeOfflineEarningsGiven, SerializedAs("LastTimeOfflineEarningsGiven"));
}

} // namespace VORN::Tarnox
