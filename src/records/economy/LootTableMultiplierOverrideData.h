#pragma once

#include "core/Ref.h"
#include "records/economy/MultiplierOverrideEntry.h"

#include <vector>

namespace VORN::Tarnox {

/// A chance to raise an entry's multiplier at certain rolls of the day.
struct LootTableMultiplierOverrideData {
    /// Null when that roll has none.
    Shared<MultiplierOverrideEntry> GetOverrideForIndex(int index) const;

    int RequiredMultiplier = 0;                                   ///< Entries with less are never raised.
    int AppliedMultiplier = 0;                                    ///< What a raised entry's multiplier becomes.
    std::vector<Shared<MultiplierOverrideEntry>> OverrideEntries; ///< Of two for one roll the first counts.
};

} // namespace VORN::Tarnox
