#pragma once

#include "meta/crew/animation/AnimationConstraint.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The clips that a selector may pick from, with their weights.
class IAnimationConstraintProvider {
public:
    virtual const std::vector<std::string>& Animations() const = 0;
    virtual std::vector<AnimationConstraint> Constraints() const = 0;

protected:
    ~IAnimationConstraintProvider() = default;
};

} // namespace VORN::Tarnox
