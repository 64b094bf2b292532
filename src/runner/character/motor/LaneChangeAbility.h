/*
 * Holds the one value a lane change ability can override; its toggle starts off, so 0.5 doesn't
 * count until enabled.
 */
#pragma once

#include "foundation/common/ToggleValue.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"

namespace VORN::Tarnox {

struct LaneChangeAbilityValues {
    ToggleFloat LaneChangeDuration{false, 0.5f};
};

class LaneChangeAbility final : public CharacterAbilityBlueprint, public LaneChangeAbilityValues {};

} // namespace VORN::Tarnox
