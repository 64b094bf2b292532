/*
 * Writes a configured value to a shared variable on the chosen state message. Both callbacks meet
 * in Handle, which drops the message that was not chosen.
 */
#include "runner/character/animation/AnimatorBoolSetter.h"

#include "engine/animation/Animator.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventVariable.h"

namespace VORN::Tarnox {

void AnimatorBoolSetter::Handle(StateMachineMessage message, const Animator& animator, int layer) const {
    // On an inactive layer the variable keeps its value.
    if (message == _message && StateBehaviourUtility::IsLayerActive(animator, layer))
        _variable->SetValue(_value);
}

VORN_ENUM(StateMachineMessage, OnStateEnter, OnStateExit);
VORN_REFLECT(AnimatorBoolSetter, StateBehaviour) {
    FIELDS(_message, _variable, _value);
}

} // namespace VORN::Tarnox
