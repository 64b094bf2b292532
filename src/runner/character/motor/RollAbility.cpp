/*
 * Lists the dive speed for reflection on the roll blueprint.
 */
#include "runner/character/motor/RollAbility.h"

namespace VORN::Tarnox {

VORN_REFLECT(RollAbility, CharacterAbilityBlueprint) {
    FIELD(DiveSpeed);
}

} // namespace VORN::Tarnox
