#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

struct LootTableData;

/// Another table to draw from at one opening of a box.
struct LootTableRewardOverrideData {
    Shared<LootTableData> LootTable() const;

    int LootBoxIndex = 0;    ///< 0 is the first opening.
    std::string LootTableId; ///< The table drawn instead; an unknown one, or a loop of overrides, gives nothing.
};

} // namespace VORN::Tarnox
