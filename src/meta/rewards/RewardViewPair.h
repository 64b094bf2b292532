#pragma once

#include "meta/rewards/IRewardViewProvider.h"
#include "records/economy/RewardItemData.h"

#include <string>

namespace VORN::Tarnox {

/// Names the view of a reward of one type, at any placement.
struct RewardViewPair final : IRewardViewProvider {
    const std::string& View() const override { return ViewConfig; }
    bool ShouldUseView(Tarnox::RewardType rewardType, RewardPlacement) const override {
        return rewardType == RewardType;
    }

    Tarnox::RewardType RewardType = Tarnox::RewardType::Default;
    std::string ViewConfig; ///< A view id; an unknown one fails the navigation, logged.
};

} // namespace VORN::Tarnox
