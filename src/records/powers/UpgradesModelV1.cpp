/*
 * Maps the coin doubler's flag and the power-up levels to their JSON keys.
 */
#include "records/powers/UpgradesModelV1.h"

namespace VORN::Tarnox {

VORN_REFLECT(UpgradesModelV1, ModelBase) {
    FIELD(DoubleCoinsActive, SerializedAs("doubleCoinsActive"));
    FIELD(PowerupLevels, SerializedAs("powerupLevels"));
}

} // namespace VORN::Tarnox
