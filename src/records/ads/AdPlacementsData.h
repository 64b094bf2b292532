#pragma once

#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct LootTableData;

/// What every ad placement has. For both caps -1 means no limit and 0 never available.
struct BaseAdPlacementData {
    /// Required. An AdPlacementOptionsId or an interstitial location's name; one the game never asks for is unused.
    std::string ID;
    std::string AdPlacementID; ///< Required. The name given to the ad library, and the key of the view counts.
    int DailyCap = 0;          ///< Views a day; -1 for no limit, 0 or less never available.
    int SessionCap = 0;        ///< Views for each start of the game; -1 for no limit, 0 or less never available.
};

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

struct DailyVideoPlacement : AdPlacementData {
    /// Required; -1 or more. How often the end-of-run banner may offer the video in a start of the game.
    int EndRunSessionCap = 0;
};

struct InterstitialPlacementData : BaseAdPlacementData {
    Shared<RequirementsCollection> InterstitialRequirements; ///< Required. Null lets the interstitial show.
};

/// Limits over all interstitials; the first entry whose requirements hold applies.
struct InterstitialsGlobalCapData {
    int SessionCap = 0;  ///< Required. Interstitials for each start of the game; -1 for no limit, 0 or less none.
    int DailyCap = 0;    ///< Required. Interstitials a day; -1 for no limit, 0 or less none.
    int MinInterval = 0; ///< Required. Seconds between two interstitials; 0 or less for no wait.
    Shared<RequirementsCollection> Requirements; ///< Null makes the entry apply to everybody.
};

struct InterstitialsData {
    /// Required. None that applies gives 30 a day, no session limit, 120 seconds apart.
    std::vector<Shared<InterstitialsGlobalCapData>> GlobalCaps;
    /// One per location; a location without one shows no interstitial.
    std::vector<Shared<InterstitialPlacementData>> InterstitialPlacements;
};

/// The game-data section "adPlacements".
struct AdPlacementsDataCollection {
    /// The rewarded videos; a placement asked for and missing is never available.
    std::vector<Shared<AdPlacementData>> AdPlacements;
    /// The daily video; required of authors. A set without it is still read: no daily video is offered then.
    Shared<Tarnox::DailyVideoPlacement> DailyVideoPlacement;
    Shared<Tarnox::InterstitialsData> InterstitialsData; ///< Required.
};

} // namespace VORN::Tarnox
