#pragma once

#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/AnimationConstraint.h"
#include "meta/crew/animation/IAnimationConstraintProvider.h"

namespace VORN::Tarnox {

/// The clips that one state may pick from.
class AnimatorStateConstraints final : public IAnimationConstraintProvider {
public:
    const std::string& State() const { return _state; }
    const std::vector<std::string>& Animations() const override { return _animations; }
    /// The weighted ones, else each of `Animations` with weight 1.
    std::vector<AnimationConstraint> Constraints() const override;

private:
    VORN_REFLECTED;

    std::string _state;
    std::vector<std::string> _animations; ///< Clip names.
    std::vector<AnimationConstraint> _constraints;
};

} // namespace VORN::Tarnox
