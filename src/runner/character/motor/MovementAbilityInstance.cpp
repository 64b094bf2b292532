/*
 * Limits the blend factor, so 1.5 becomes 1 and -0.2 becomes 0.
 */
#include "runner/character/motor/MovementAbilityInstance.h"

#include "core/Math.h"

namespace VORN::Tarnox {

void MovementAbilityInstance::SetT(float t) {
    _t = Clamp01(t);
}

} // namespace VORN::Tarnox
