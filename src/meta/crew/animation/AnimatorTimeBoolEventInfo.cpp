/*
 * Reflects the boolean `State` on top of the fields that `AnimatorTimeEventInfo` reflects.
 */
#include "meta/crew/animation/AnimatorTimeBoolEventInfo.h"

#include <algorithm>

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimatorTimeBoolEventInfo, AnimatorTimeEventInfo) {
    FIELD(State);
}

} // namespace VORN::Tarnox
