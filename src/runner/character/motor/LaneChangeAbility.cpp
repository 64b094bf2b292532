/*
 * Lists the lane change duration for reflection on its blueprint.
 */
#include "runner/character/motor/LaneChangeAbility.h"

namespace VORN::Tarnox {

VORN_REFLECT(LaneChangeAbility, CharacterAbilityBlueprint) {
    FIELD(LaneChangeDuration);
}

} // namespace VORN::Tarnox
