/*
 * Registers a constraint's clip name and weight with the reflection system.
 */
#include "meta/crew/animation/AnimationConstraint.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationConstraint) {
    FIELDS(Clip, Weight);
}

} // namespace VORN::Tarnox
