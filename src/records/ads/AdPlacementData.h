#pragma once

#include "records/ads/BaseAdPlacementData.h"
#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>

namespace VORN::Tarnox {

struct LootTableData;

/// A rewarded video.
struct AdPlacementData : BaseAdPlacementData {
    std::string RewardLootTableId; ///< A loot table id; unknown or empty gives no reward, which is logged.
    Shared<RewardItemData> Reward; ///< A fixed reward; wins over the loot table. Unused for the daily video.
    /// The InterstitialLocation name of the interstitial that continues this video; unknown plays none.
    std::string RviPlacementId;
    bool RviEnabled = false; ///< Whether an interstitial follows the video, while RviRequirements hold.
    Shared<RequirementsCollection> RviRequirements; ///< Null keeps the interstitial off.

    /// Null when unset or unknown.
    Shared<LootTableData> RewardLootTable() const;
};

} // namespace VORN::Tarnox
