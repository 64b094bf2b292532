/*
 * Lists the speed additions and gravity values for reflection on the movement blueprint.
 */
#include "runner/character/motor/MovementAbility.h"

namespace VORN::Tarnox {

VORN_REFLECT(MovementAbility, CharacterAbilityBlueprint) {
    FIELDS(MinSpeedAddition, MaxSpeedAddition, Gravity, GravityMultiplier);
}

} // namespace VORN::Tarnox
