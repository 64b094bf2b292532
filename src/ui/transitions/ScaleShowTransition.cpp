/*
 * Scales the default target over time by a share of its full size; without a target it is done at
 * once.
 */
#include "ui/transitions/ScaleShowTransition.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/transitions/RootPropagator.h"

namespace VORN::Tarnox {

void ScaleTransition::DoTransition(AnimationTargets& targets) {
    const Ref<RectTransform> target = targets.DefaultTarget;
    if (!target)
        return NotifyOnDone();
    // A hide starts from the current scale, so a target at 0.8 does not jump to 1 first.
    const Vec3 fullScale = _show ? Vec3(1) : target->LocalScale();
    Run([=](float share) { target->SetLocalScale(fullScale * share); }).SetUnscaled(!_show);
}

} // namespace VORN::Tarnox
