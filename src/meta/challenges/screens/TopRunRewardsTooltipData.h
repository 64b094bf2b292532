#pragma once

#include <functional>

#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// A bracket's rewards, entry score and player limit, for its tooltip.
struct TopRunRewardsTooltipData : TooltipData {
    RewardList Rewards;
    std::string BracketNameKey;
    int64_t ThreshHold = 0;
    int MaxUsers = 0;
};

} // namespace VORN::Tarnox
