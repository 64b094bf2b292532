/*
 * Supplies the clips that a state may pick from, using the plain clip names when no weighted
 * entries are set.
 */
#include "meta/crew/animation/AnimatorStateConstraints.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

std::vector<AnimationConstraint> AnimatorStateConstraints::Constraints() const {
    if (!_constraints.empty())
        return _constraints;
    // Names "a" and "b" come out as two entries, each with the default weight 1.
    std::vector<AnimationConstraint> even;
    for (const std::string& clip : _animations)
        even.push_back({.Clip = clip});
    return even;
}
VORN_REFLECT(AnimatorStateConstraints) {
    FIELDS(_state, _animations, _constraints);
}

} // namespace VORN::Tarnox
