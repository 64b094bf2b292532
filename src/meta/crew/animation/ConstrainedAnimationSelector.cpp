/*
 * Chooses a clip index when its state is entered and writes it through `SetParameter`, which calls
 * back into `GetRandomAnimation`. Constraints, while present, replace the selector's own choice
 * with a weighted one.
 */
#include "meta/crew/animation/ConstrainedAnimationSelector.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

void ConstrainedAnimationSelector::UpdateAnimationConstraints(const IAnimationConstraintProvider* provider) {
    // Keeps its own list, so a later change in the provider needs another call.
    _constraints = provider ? std::optional(provider->Constraints()) : std::nullopt;
}

void ConstrainedAnimationSelector::Reset(Animator& animator) {
    BaseAnimatorRandomizer::Reset(animator);
    _constraints.reset();
}

void ConstrainedAnimationSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (!StateBehaviourUtility::IsLayerActive(animator, layer))
        return;
    SetParameter(animator);
    // Raised after the parameter is written, so handlers run with the new choice in place.
    _onAnimationSelected.Raise();
}

int ConstrainedAnimationSelector::GetRandomAnimation(VornRandom& random) const {
    if (!_constraints)
        return _defaultToFirst ? 0 : random.RandomElementIndex(_animations);
    const AnimationConstraint* picked = random.WeightedElement(*_constraints);
    if (!picked || picked->Weight <= 0)
        return 0;
    // With clips named idle, wave and jump, a pick of jump gives 2 and a pick of spin gives -1.
    const auto clip = std::ranges::find(_animations, picked->Clip, &AnimationClip::Name);
    return clip == _animations.end() ? -1 : static_cast<int>(clip - _animations.begin());
}
VORN_REFLECT(ConstrainedAnimationSelector, BaseAnimatorRandomizer) {
    FIELDS(_animations, _state, _onAnimationSelected, _defaultToFirst);
}

} // namespace VORN::Tarnox
