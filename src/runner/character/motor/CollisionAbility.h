/*
 * Keeps the collision values in a plain struct that the blueprint inherits, with both height
 * toggles starting as false beside their preset numbers.
 */
#pragma once

#include "foundation/common/ToggleValue.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"

namespace VORN::Tarnox {

struct CollisionAbilityValues {
    ToggleFloat ColliderHeight{false, 2};
    ToggleFloat ColliderHeightMultiplier{false, 1};
    ToggleBool NoLowerCollision;
    ToggleBool NoCornerCollision;
};

class CollisionAbility final : public CharacterAbilityBlueprint, public CollisionAbilityValues {};

} // namespace VORN::Tarnox
