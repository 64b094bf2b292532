#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

struct LootRolledEntry {
    std::string Id;         ///< The loot table's id.
    DateTime LastUpdateDay; ///< The UTC midnight that starts the day counted.
    int NextRollIndex = 0;  ///< Rolls of the table that day; a day before today counts again from 0.
};

} // namespace VORN::Tarnox
