#pragma once

#include "core/Ref.h"
#include "records/economy/LootTableEntryData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// A live event's change to a table: each entry equal to one of `ToOverride` becomes its partner.
struct LootTableOverride {
    std::string LootTableId;                            ///< The table changed; an unknown one changes nothing, logged.
    std::vector<Shared<LootTableEntryData>> ToOverride; ///< Matched without weight or category.
    /// One for each of `ToOverride`; fewer changes nothing, logged.
    std::vector<Shared<LootTableEntryData>> ToOverrideWith;
};

} // namespace VORN::Tarnox
