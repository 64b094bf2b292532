/*
 * Notifies a listener when a state reaches a set point in its normalized time, or on exit if
 * configured so. `_triggered` is shared by both paths and stops a second notification until it is
 * cleared.
 */
#include "meta/crew/animation/AnimatorStateTimeEvent.h"

#include <algorithm>

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN::Tarnox {

void AnimatorStateTimeEvent::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (!StateBehaviourUtility::IsLayerActive(animator, layer))
        return;
    // With a trigger time of 0.5, updates at 0.4, 0.6 and 0.7 notify once, at 0.6. Dropping below
    // it again re-arms the event, though not during a transition.
    if (state.NormalizedTime >= _triggerTime)
        Fire();
    else if (!animator.IsInTransition(layer))
        _triggered = false;
}

void AnimatorStateTimeEvent::OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (_triggerOnEarlyExit && StateBehaviourUtility::IsLayerActive(animator, layer))
        Fire();
}

void AnimatorStateTimeEvent::Fire() {
    // The flag is set before the listener is called, and also when there is no listener.
    if (!std::exchange(_triggered, true) && _listener)
        _listener->OnEventTriggered(_eventType);
}
VORN_REFLECT(AnimatorStateTimeEvent, BaseAnimationEventTrigger) {
    FIELDS(_eventType, _triggerTime, _triggerOnEarlyExit);
}

} // namespace VORN::Tarnox
