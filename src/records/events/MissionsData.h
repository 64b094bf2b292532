#pragma once

#include "records/economy/RewardItemData.h"
#include "records/events/MissionData.h"
#include "records/events/MissionSetData.h"
#include "records/events/TargetIconMapping.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The game-data section "missions".
struct MissionsData {
    /// Required; played once each, in order. Their number plus 1 caps the mission score multiplier.
    std::vector<Shared<MissionSetData>> StorySets;
    /// Required; cycled for ever after those.
    std::vector<Shared<MissionSetData>> RepeatableSets;
    int SkipPriceMin = 0;                 ///< Coins, 0 or more, in the first set.
    int SkipPriceMax = 0;                 ///< Coins, 0 or more: the cap of the skip price.
    int SkipInflation = 0;                ///< Coins, 0 or more, added for each later set.
    std::vector<TargetIconMapping> Icons; ///< As "targetIconMapping"; a target listed twice gives the first.
    /// Hours between two offers to complete a mission with an ad.
    int CompletedMissionsAdsHoursInterval = 8;

    /// Empty for a target without an icon.
    std::string GetIconId(MissionTarget target) const;
    std::string GetFallbackIcon() const { return GetIconId(MissionTarget::None); }
};

} // namespace VORN::Tarnox
