/*
 * Switches the target objects on or off in one pass, then reports done, even when the list of
 * targets is empty.
 */
#include "ui/transitions/InstantShowTransition.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/transitions/RootPropagator.h"

namespace VORN::Tarnox {

void InstantTransition::DoTransition(AnimationTargets& targets) {
    for (const Ref<RectTransform>& target : targets.AllTargets)
        target->Owner().SetActive(_show);
    NotifyOnDone();
}

} // namespace VORN::Tarnox
