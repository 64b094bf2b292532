/*
 * Draws a number bounded by `_options` and has the base class's `SetParameter` write it to the
 * animator. `_mode` picks the moment, so entering a state machine and entering a state do not both
 * draw for one setting.
 */
#include "meta/crew/animation/AnimatorRandomizer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

void AnimatorRandomizer::OnStateMachineEnter(Animator& animator) {
    if (_mode == ParameterSetMode::OnStateMachineEnter)
        SetParameter(animator);
}

void AnimatorRandomizer::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    // On an inactive layer the parameter keeps its earlier value.
    if (_mode == ParameterSetMode::OnStateEnter && StateBehaviourUtility::IsLayerActive(animator, layer))
        SetParameter(animator);
}

int AnimatorRandomizer::GetRandomAnimation(VornRandom& random) const {
    return random.Range(0, _options);
}

VORN_ENUM(ParameterSetMode, OnStateMachineEnter, OnStateEnter, OnStateExit);
VORN_REFLECT(AnimatorRandomizer, BaseAnimatorRandomizer) {
    FIELDS(_options, _mode);
}

} // namespace VORN::Tarnox
