#include "profile/imports/ProfileLegacyAchievementState.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyAchievementState) {
    FIELD(Type, SerializedAs("type"));
    FIELD(Progress, SerializedAs("progress"));
    FIELD(Tier, SerializedAs("tier"));
}

} // namespace VORN::Tarnox
