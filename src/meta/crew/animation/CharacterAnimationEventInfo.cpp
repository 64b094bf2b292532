/*
 * Reflects the event type on top of the time inherited from `AnimatorTimeEventInfo`.
 */
#include "meta/crew/animation/CharacterAnimationEventInfo.h"

#include <algorithm>

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterAnimationEventInfo, AnimatorTimeEventInfo) {
    FIELD(EventType);
}

} // namespace VORN::Tarnox
