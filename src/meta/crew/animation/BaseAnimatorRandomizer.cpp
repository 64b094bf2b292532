/*
 * Writes a clip choice to an integer animator parameter: the derived class supplies the number
 * through `GetRandomAnimation`, and `Reset` puts 0 back.
 */
#include "meta/crew/animation/BaseAnimatorRandomizer.h"

#include "engine/animation/Animator.h"
#include "foundation/random/VornRandomContainer.h"
#include "foundation/signals/IntVariable.h"

#include <algorithm>

namespace VORN::Tarnox {

// Layer 0 counts whatever its weight; layer 2 is inactive at weight 0 and active at 0.1.
bool StateBehaviourUtility::IsLayerActive(const Animator& animator, int layerIndex) {
    return layerIndex == 0 || animator.GetLayerWeight(layerIndex) > 0;
}

void BaseAnimatorRandomizer::SetParameter(Animator& animator) const {
    animator.SetInteger(_selectionParameter, GetRandomAnimation(VornRandomContainer::Instance().Random));
}

void BaseAnimatorRandomizer::Reset(Animator& animator) {
    animator.SetInteger(_selectionParameter, 0);
}

VORN_REFLECT(BaseAnimatorRandomizer, StateBehaviour) {
    FIELD(_selectionParameter);
}

} // namespace VORN::Tarnox
