/*
 * Holds the dive speed a roll ability can override; it is negative because down is negative y.
 */
#pragma once

#include "foundation/common/ToggleValue.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"

namespace VORN::Tarnox {

struct RollAbilityValues {
    ToggleFloat DiveSpeed{false, -90};
};

class RollAbility final : public CharacterAbilityBlueprint, public RollAbilityValues {};

} // namespace VORN::Tarnox
