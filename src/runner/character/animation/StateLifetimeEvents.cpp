/*
 * Turns entering and leaving an animator state into channel signals. Either channel may be unset,
 * and an inactive layer raises neither.
 */
#include "runner/character/animation/StateLifetimeEvents.h"

#include "engine/animation/Animator.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void StateLifetimeEvents::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (_onStateEnter && StateBehaviourUtility::IsLayerActive(animator, layer))
        _onStateEnter->Raise();
}

// The layer is tested again at the exit, so an entry that was announced may have no matching exit
// signal if the layer went inactive meanwhile.
void StateLifetimeEvents::OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (_onStateExit && StateBehaviourUtility::IsLayerActive(animator, layer))
        _onStateExit->Raise();
}

VORN_REFLECT(StateLifetimeEvents, StateBehaviour) {
    FIELDS(_onStateEnter, _onStateExit);
}

} // namespace VORN::Tarnox
