/*
 * Registers the collision values for reflection, though they are inherited from
 * CollisionAbilityValues.
 */
#include "runner/character/motor/CollisionAbility.h"

namespace VORN::Tarnox {

VORN_REFLECT(CollisionAbility, CharacterAbilityBlueprint) {
    FIELDS(ColliderHeight, ColliderHeightMultiplier, NoLowerCollision, NoCornerCollision);
}

} // namespace VORN::Tarnox
