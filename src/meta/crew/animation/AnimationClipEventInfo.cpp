/*
 * Puts a clip's events in order of time after loading; the stable sort keeps events of equal time
 * in their listed order.
 */
#include "meta/crew/animation/AnimationClipEventInfo.h"

#include <algorithm>

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

void AnimationClipEventInfo::OnAfterDeserialize() {
    std::ranges::stable_sort(Events, {}, &CharacterAnimationEventInfo::Time);
}
VORN_REFLECT(AnimationClipEventInfo) {
    FIELDS(Clip, Events, MinimumTriggerWeight, TriggerOnExit);
}

} // namespace VORN::Tarnox
