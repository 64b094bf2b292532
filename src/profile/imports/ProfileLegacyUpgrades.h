/*
 * Upgrade state: one flag, and integer levels looked up by string.
 */
#pragma once

#include "records/crew/BoardsInventoryModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyUpgrades {
    bool DoubleCoinsActive = false;
    OrderedMap<std::string, int> PowerupLevels;
};

} // namespace VORN::Tarnox
