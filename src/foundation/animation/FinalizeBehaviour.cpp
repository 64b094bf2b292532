/*
 * Steps the animator by a tiny amount of time from inside the callback for leaving a state.
 */
#include "foundation/animation/FinalizeBehaviour.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"

namespace VORN {

void FinalizeBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    constexpr float Instant = 0.00001f;
    animator.Advance(Instant);
}

VORN_REFLECT(FinalizeBehaviour, StateBehaviour) {}

} // namespace VORN
