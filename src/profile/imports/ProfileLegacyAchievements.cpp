#include "profile/imports/ProfileLegacyAchievements.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyAchievements) {
    FIELD(Achievements, SerializedAs("achievements"));
    FIELD(TrophyCase, SerializedAs("trophyCase"));
}

} // namespace VORN::Tarnox
