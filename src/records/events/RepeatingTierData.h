#pragma once

#include "records/economy/Currency.h"
#include "records/events/SeasonHuntRewardData.h"

#include <vector>

namespace VORN::Tarnox {

/// The tiers after the regular ones: some fixed, then one repeated without end.
struct RepeatingTierData {
    std::vector<Shared<SeasonHuntRewardData>> FixedTiers; ///< Required; may be empty.
    /// Required; its TokensRequired is the step between two repeating tiers.
    Shared<SeasonHuntRewardData> IncrementallyRepeatingTier;
};

} // namespace VORN::Tarnox
