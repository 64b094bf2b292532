#pragma once

#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

struct OwnedBoardEntryV1 {
    std::string ID;                              ///< The board's id.
    OrderedMap<std::string, bool> OwnedUpgrades; ///< True while switched on.
};

} // namespace VORN::Tarnox
