#include "profile/imports/ProfileLegacyUpgrades.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyUpgrades) {
    FIELD(DoubleCoinsActive, SerializedAs("doubleCoinsActive"));
    FIELD(PowerupLevels, SerializedAs("powerupLevels"));
}

} // namespace VORN::Tarnox
