#pragma once

#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/EngineEvent.h"
#include "meta/crew/animation/AnimationConstraint.h"

namespace VORN::Tarnox {

/// The clips that one state may pick from.
class AnimatorStateConstraints {
public:
    /// The weighted ones, else each of `Animations` with weight 1.
    std::vector<AnimationConstraint> Constraints() const;

    std::string State;
    std::vector<std::string> Animations;

private:
    VORN_REFLECTED;

    std::vector<AnimationConstraint> _constraints;
};

} // namespace VORN::Tarnox
