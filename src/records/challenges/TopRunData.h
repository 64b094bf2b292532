#pragma once

#include "records/challenges/TopRunRulesData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The game-data section "topRun".
struct TopRunData {
    int UpdateFrequency = 900; ///< Seconds between two refreshes of the group, 1 or more; 0 or less asks at every look.
    /// The country codes that the player may choose from, such as "us"; each needs a flag and a name. One that is not
    /// listed is never adopted, and "cz", the fallback, must be listed.
    std::vector<std::string> Countries;
    TopRunRulesData Rules; ///< Its medals.
};

} // namespace VORN::Tarnox
