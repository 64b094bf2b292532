#pragma once

#include "core/Ref.h"
#include "records/economy/LootTableEntryData.h"
#include "records/economy/LootTableMultiplierOverrideData.h"
#include "records/economy/LootTableRewardOverrideData.h"
#include "records/economy/RollFallbackData.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct LootTableData {
    const std::string& JsonKey() const { return ID; }
    Shared<LootTableRewardOverrideData> GetRewardOverrideAt(int index) const;
    Shared<LootTableEntryData> GetEntryAt(int index) const;

    std::string ID;                                  ///< Unique among the tables; what boxes and overrides name.
    std::vector<Shared<LootTableEntryData>> Entries; ///< One or more; an empty list leaves only the fallbacks.
    /// By the box's opening; of two for one the first counts.
    std::vector<Shared<LootTableRewardOverrideData>> RewardOverrides;
    Shared<LootTableMultiplierOverrideData> MultiplierOverride; ///< May be null.
    std::vector<Shared<RollFallbackData>> FallbackBehaviours;   ///< Tried in order; none gives nothing, logged.
};

} // namespace VORN::Tarnox
