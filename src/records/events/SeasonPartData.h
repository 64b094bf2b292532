#pragma once

#include "records/economy/Currency.h"
#include "records/events/SeasonHuntRewardData.h"

#include <vector>

namespace VORN::Tarnox {

/// One day of a season.
struct SeasonPartData {
    int TotalTokens = 0; ///< Required; the day's cap in tokens, counted from the season's start, 0 or more.
    /// Required, one or more tiers, in order; a part without any skips its season, logged.
    std::vector<Shared<SeasonHuntRewardData>> Rewards;
};

} // namespace VORN::Tarnox
