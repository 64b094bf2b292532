#pragma once

#include "engine/animation/AnimationCurve.h"
#include "foundation/common/ToggleValue.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"

namespace VORN::Tarnox {

using ToggleAnimationCurve = ToggleValue<AnimationCurve>;

// What each kind of ability can change. Only the values that are switched on count.

struct JumpAbilityValues {
    ToggleInt JumpLimit{false, 1};
    ToggleFloat JumpHeight{false, 3};
    ToggleFloat JumpHeightMultiplier{false, 1};
    ToggleFloat AirJumpHeight{false, 3};
    ToggleAnimationCurve JumpCurveOverride{false, AnimationCurve::Linear(0, 0, 1, 1)};
};

class JumpAbility final : public CharacterAbilityBlueprint, public JumpAbilityValues {};

} // namespace VORN::Tarnox
