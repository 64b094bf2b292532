#pragma once

#include <string>

namespace VORN::Tarnox {

struct WeightedToken {
    std::string ID; ///< A currency name.
    int Weight = 0; ///< Odds; 0 is never drawn beside others.
};

} // namespace VORN::Tarnox
