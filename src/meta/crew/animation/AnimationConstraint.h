#pragma once

#include <span>

namespace VORN::Tarnox {

struct AnimationConstraint {
    std::string Clip; ///< Its name.
    int Weight = 1;
};

} // namespace VORN::Tarnox
