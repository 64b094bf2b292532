#include "profile/imports/ProfileLegacyTrophyCase.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyTrophyCase) {
    FIELD(TrophiesEarned, SerializedAs("trophiesEarned"));
}

} // namespace VORN::Tarnox
