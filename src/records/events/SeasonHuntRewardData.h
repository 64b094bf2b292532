#pragma once

#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

#include <vector>

namespace VORN::Tarnox {

/// One tier of a season hunt.
struct SeasonHuntRewardData {
    /// Required, one or more; each with its fallback. A regular tier without any skips its season, logged.
    std::vector<Shared<RewardWithFallback>> TierRewards;
    bool HasSpecialVisuals = false; ///< As "specialVisuals": shown with extra decorations.
    /// Required; tokens counted from the season's start, 0 making the tier a gift. Falling over a season's regular
    /// tiers skips the season, logged. Of the repeating tier, the step: 0 or less means no repeating tiers, logged.
    int TokensRequired = 0;
    int AvailableOnDay = 0; ///< The index of its part, set when the hunt is built; not stored.
};

} // namespace VORN::Tarnox
