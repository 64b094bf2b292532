#pragma once

#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/AnimationConstraint.h"
#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/BaseAnimatorRandomizer.h"

namespace VORN {

class VornRandom;
} // namespace VORN

namespace VORN::Tarnox {

/// Picks among the clips that the current board allows; -1 for one that it does not have.
class ConstrainedAnimationSelector final : public BaseAnimatorRandomizer {
public:
    const std::string& State() const { return _state; }
    /// Null lifts the constraints.
    void UpdateAnimationConstraints(const IAnimationConstraintProvider* provider);
    void Reset(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    int GetRandomAnimation(VornRandom& random) const override;

    std::vector<Shared<AnimationClip>> _animations; ///< In the order of the selection values.
    std::string _state;
    EngineEvent<> _onAnimationSelected;
    bool _defaultToFirst = false;
    std::optional<std::vector<AnimationConstraint>> _constraints;
};

} // namespace VORN::Tarnox
