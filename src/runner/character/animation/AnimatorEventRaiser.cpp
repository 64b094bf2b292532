/*
 * Raises the wired channel on state exit. The channel is used without a test, so one must be
 * assigned.
 */
#include "runner/character/animation/AnimatorEventRaiser.h"

#include "engine/animation/Animator.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void AnimatorEventRaiser::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    EventChannel->Raise();
}

VORN_REFLECT(AnimatorEventRaiser, StateBehaviour) {
    FIELD(EventChannel);
}

} // namespace VORN::Tarnox
