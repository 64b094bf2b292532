/*
 * Maps the double coins flag and the powerup levels to their JSON keys through reflection.
 */
#include "profile/imports/ProfileLegacyUpgrades.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyUpgrades) {
    FIELD(DoubleCoinsActive, SerializedAs("doubleCoinsActive"));
    FIELD(PowerupLevels, SerializedAs("powerupLevels"));
}

} // namespace VORN::Tarnox
