/*
 * Copies a shared integer to an animator parameter on entry to a state whose layer is active, with
 * no draw of its own.
 */
#include "meta/crew/animation/VariableAnimationSelector.h"

#include "meta/crew/animation/BaseAnimatorRandomizer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "foundation/random/VornRandom.h"
#include "foundation/signals/EventVariable.h"
#include "foundation/signals/IntVariable.h"

namespace VORN::Tarnox {

void VariableAnimationSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (StateBehaviourUtility::IsLayerActive(animator, layer))
        animator.SetInteger(_selectionParameter, _variable->Value());
}
VORN_REFLECT(VariableAnimationSelector, StateBehaviour) {
    FIELDS(_selectionParameter, _variable);
}

} // namespace VORN::Tarnox
