#pragma once

#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// What tells the bonuses that come with a granted reward, shown after it: the score multipliers, whose crew bonus
/// comes with a character or a board of the season's crew. They register with `RewardsManager::SetRewardBonuses` as
/// they initialise; it must be a `Trackable`. Without one, a reward brings nothing.
class IRewardBonuses {
public:
    virtual ~IRewardBonuses() = default;

    /// Appends what comes with `item`, if anything, as rewards to show.
    virtual void AddBonusRewardsFromItem(const RewardItemData& item, RewardList& rewards) const = 0;
};

} // namespace VORN::Tarnox
