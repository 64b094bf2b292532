/*
 * Applies or lifts an animation override in the way the mode selects: by swapping the controller
 * or by changing one layer's weight. Both directions run through Set, which does nothing in mode
 * None.
 */
#include "runner/character/animation/AnimationOverrideSet.h"

#include "engine/animation/Animator.h"
#include "runner/character/animation/SmoothLayerWeightSetter.h"

namespace VORN::Tarnox {

namespace {

/// The running animation goes on from the same point in the new controller.
void SwitchKeepingPose(Animator& animator, const Shared<AnimatorController>& controller) {
    if (!controller)
        return;
    // Must be read before SetController, which changes what the animator is playing.
    const AnimatorStateInfo state = animator.CurrentState();
    animator.SetController(controller);
    // The one state read above is played on each layer; at 0.4 of its length before the switch, it
    // resumes at 0.4.
    for (int layer = 0; layer < animator.LayerCount(); ++layer)
        animator.Play(state.Name, layer, state.NormalizedTime);
}

} // namespace

void AnimationOverrideSet::Set(Animator& animator, const Shared<AnimatorController>& controller, float weight) const {
    if (_overrideMode == AnimationOverrideMode::OverrideController) {
        SwitchKeepingPose(animator, controller);
    } else if (_overrideMode == AnimationOverrideMode::SetLayerWeight) {
        // Where a smooth setter is present, the weight goes to it and is not written to the
        // animator here.
        if (const auto setter = animator.GetComponent<SmoothLayerWeightSetter>())
            setter->SetWeight(_layerIndex, weight);
        else
            animator.SetLayerWeight(_layerIndex, weight);
    }
}

bool AnimationOverrideSet::IsApplied(const Animator& animator) const {
    if (_overrideMode == AnimationOverrideMode::OverrideController)
        return animator.Controller() == _overrideController;
    // A weight of 0.1 already counts as applied.
    return animator.GetLayerWeight(_layerIndex) > 0;
}

VORN_ENUM(AnimationOverrideMode, None, OverrideController, SetLayerWeight);
VORN_REFLECT(AnimationOverrideSet) {
    FIELDS(_overrideMode, _overrideController, _layerIndex);
}

} // namespace VORN::Tarnox
