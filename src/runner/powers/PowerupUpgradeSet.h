#pragma once

#include "runner/powers/PowerConfigSet.h"

namespace VORN::Tarnox {

struct PowerupUpgradeSet {
    std::string PowerupId; ///< As the profile knows it.
    Ref<Tarnox::PowerConfigSet> PowerConfigSet;
};

} // namespace VORN::Tarnox
