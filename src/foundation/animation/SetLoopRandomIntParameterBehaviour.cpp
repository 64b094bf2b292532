/*
 * Counts up frame time while its state updates and redraws the integer when the count passes the
 * cooldown.
 */
#include "foundation/animation/SetLoopRandomIntParameterBehaviour.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"

namespace VORN {

void SetLoopRandomIntParameterBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (_timer > _cooldown) {
        _timer = 0;
        Draw(animator);
    }
    // Added after the test, so a cooldown passed here draws on the next update.
    _timer += Time::DeltaTime();
}

VORN_REFLECT(SetLoopRandomIntParameterBehaviour, RandomIntParameterBehaviour) {
    FIELDS(_cooldown);
}

} // namespace VORN
