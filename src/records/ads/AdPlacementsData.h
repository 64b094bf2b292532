#pragma once

#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct LootTableData;

/// What every ad placement has. For both caps -1 means no limit and 0 never available.
struct BaseAdPlacementData {
    std::string ID;            ///< An AdPlacementOptionsId, or the name of an interstitial location.
    std::string AdPlacementID; ///< The name given to the ad library.
    int DailyCap = 0;
    int SessionCap = 0; ///< Views for each start of the game.
};

/// A rewarded video.
struct AdPlacementData : BaseAdPlacementData {
    std::string RewardLootTableId;
    Shared<RewardItemData> Reward; ///< A fixed reward; wins over the loot table.
    std::string RviPlacementId;    ///< The interstitial that continues this video.
    bool RviEnabled = false;
    Shared<RequirementsCollection> RviRequirements;

    /// Null when unset or unknown.
    Shared<LootTableData> RewardLootTable() const;
};

struct DailyVideoPlacement : AdPlacementData {
    int EndRunSessionCap = 0; ///< How often the end-of-run banner may offer the video.
};

struct InterstitialPlacementData : BaseAdPlacementData {
    Shared<RequirementsCollection> InterstitialRequirements;
};

/// Limits over all interstitials; the first entry whose requirements hold applies.
struct InterstitialsGlobalCapData {
    int SessionCap = 0;
    int DailyCap = 0;
    int MinInterval = 0; ///< Seconds.
    Shared<RequirementsCollection> Requirements;
};

struct InterstitialsData {
    std::vector<Shared<InterstitialsGlobalCapData>> GlobalCaps;
    std::vector<Shared<InterstitialPlacementData>> InterstitialPlacements;
};

/// The game-data section "adPlacements".
struct AdPlacementsDataCollection {
    std::vector<Shared<AdPlacementData>> AdPlacements;
    Shared<Tarnox::DailyVideoPlacement> DailyVideoPlacement;
    Shared<Tarnox::InterstitialsData> InterstitialsData;
};

} // namespace VORN::Tarnox
