/*
 * Reflects the name of a state and the clip events meant for it.
 */
#include "meta/crew/animation/CharacterAnimatorStateEvents.h"

#include <algorithm>

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterAnimatorStateEvents) {
    FIELDS(State, EventsByClip);
}

} // namespace VORN::Tarnox
