/*
 * Exposes the time of an event to reflection, under its field name.
 */
#include "meta/crew/animation/AnimatorTimeEventInfo.h"

#include <algorithm>

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimatorTimeEventInfo) {
    FIELD(Time);
}

} // namespace VORN::Tarnox
