#pragma once

#include <span>
#include <string>

namespace VORN::Tarnox {

struct AnimationConstraint {
    std::string Clip; ///< Its name.
    int Weight = 1;
};

} // namespace VORN::Tarnox
