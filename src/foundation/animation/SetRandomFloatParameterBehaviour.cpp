/*
 * Writes a random float between two limits to an animator parameter, from two callbacks that share
 * one draw.
 */
#include "foundation/animation/SetRandomFloatParameterBehaviour.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/animation/Animator.h"

namespace VORN {

void SetRandomFloatParameterBehaviour::OnStateMachineEnter(Animator& animator) {
    Draw(animator);
}

void SetRandomFloatParameterBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    Draw(animator);
}

void SetRandomFloatParameterBehaviour::Draw(Animator& animator) const {
    // The value goes straight to the animator and no copy is kept here, which lets this method be
    // const.
    animator.SetFloat(_parameterName, EngineRandom::Range(_minimum, _maximum));
}

VORN_REFLECT(SetRandomFloatParameterBehaviour, StateBehaviour) {
    FIELDS(_parameterName, _minimum, _maximum);
}

} // namespace VORN
