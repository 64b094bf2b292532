/*
 * Lists the jump ability's values for reflection, with CharacterAbilityBlueprint as the base.
 */
#include "runner/character/motor/JumpAbility.h"

namespace VORN::Tarnox {

VORN_REFLECT(JumpAbility, CharacterAbilityBlueprint) {
    FIELDS(JumpLimit, JumpHeight, JumpHeightMultiplier, AirJumpHeight, JumpCurveOverride);
}

} // namespace VORN::Tarnox
