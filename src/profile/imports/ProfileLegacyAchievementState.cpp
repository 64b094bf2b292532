/*
 * Ties the three numbers of an old achievement to the keys that existing saves use.
 */
#include "profile/imports/ProfileLegacyAchievementState.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyAchievementState) {
    FIELD(Type, SerializedAs("type"));
    FIELD(Progress, SerializedAs("progress"));
    FIELD(Tier, SerializedAs("tier"));
}

} // namespace VORN::Tarnox
