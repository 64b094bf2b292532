#include "profile/imports/ProfileLegacyTopRun.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyTopRun) {
    FIELD(HasUnclaimedTopRunReward, SerializedAs("hasUnclaimedTopRunReward"));
    FIELD(CurrentCountry, SerializedAs("currentCountry"));
    FIELD(NextCountry, SerializedAs("nextCountry"));
    FIELD(CurrentScore, SerializedAs("currentScore"));
}

} // namespace VORN::Tarnox
