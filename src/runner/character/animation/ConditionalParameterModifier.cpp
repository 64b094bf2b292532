/*
 * Runs a parameter test at one chosen moment and stores the outcome in a bool of the same
 * animator. Each callback compares `_mode` with its own moment, so one instance reacts to a single
 * kind of event.
 */
#include "runner/character/animation/ConditionalParameterModifier.h"

#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

void ConditionalParameterModifier::CheckCondition(Animator& animator) const {
    animator.SetBool(_targetParameter, _condition.IsTrue(animator));
}

// No layer is passed here, so unlike the state callbacks this one can't check a weight.
void ConditionalParameterModifier::OnStateMachineEnter(Animator& animator) {
    if (_mode == ParameterSetMode::OnStateMachineEnter)
        CheckCondition(animator);
}

void ConditionalParameterModifier::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    // A layer at weight 0 adds nothing to the pose, so entering a state there must not change the
    // parameter.
    if (_mode == ParameterSetMode::OnStateEnter && animator.GetLayerWeight(layer) > 0)
        CheckCondition(animator);
}

void ConditionalParameterModifier::OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (_mode == ParameterSetMode::OnStateExit && animator.GetLayerWeight(layer) > 0)
        CheckCondition(animator);
}

VORN_REFLECT(ConditionalParameterModifier, StateBehaviour) {
    FIELDS(_condition, _targetParameter, _mode);
}

} // namespace VORN::Tarnox
