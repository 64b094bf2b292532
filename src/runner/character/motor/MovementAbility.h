/*
 * Holds the speed and gravity values a movement ability can override, all switched off by default.
 * Gravity is signed, so -100 pulls down.
 */
#pragma once

#include "foundation/common/ToggleValue.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"

namespace VORN::Tarnox {

struct MovementAbilityValues {
    ToggleFloat MinSpeedAddition{false, 0};
    ToggleFloat MaxSpeedAddition{false, 0};
    ToggleFloat Gravity{false, -100};
    ToggleFloat GravityMultiplier{false, 1};
};

class MovementAbility final : public CharacterAbilityBlueprint, public MovementAbilityValues {};

} // namespace VORN::Tarnox
