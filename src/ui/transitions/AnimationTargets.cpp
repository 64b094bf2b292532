/*
 * Brings targets back to rest, undoing what a hide leaves behind, such as an inactive object or a
 * zero scale.
 */
#include "ui/transitions/AnimationTargets.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void AnimationTargets::ResetAnimationTargets() {
    for (const Ref<RectTransform>& target : AllTargets) {
        target->Owner().SetActive(true);
        target->SetLocal({}, {}, Vec3(1));
    }
}

VORN_REFLECT(AnimationTargets, Component) {
    FIELDS(DefaultTarget, AllTargets);
}

} // namespace VORN::Tarnox
