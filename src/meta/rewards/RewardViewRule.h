#pragma once

#include "meta/rewards/IRewardViewProvider.h"
#include "records/economy/RewardItemData.h"

#include <string>

namespace VORN::Tarnox {

/// Names the view of a reward of one type at one placement; it goes before the pairs.
struct RewardViewRule final : IRewardViewProvider {
    const std::string& View() const override { return ViewConfig; }
    bool ShouldUseView(Tarnox::RewardType rewardType, RewardPlacement placement) const override {
        return rewardType == RewardType && placement == Placement;
    }

    Tarnox::RewardType RewardType = Tarnox::RewardType::Default;
    RewardPlacement Placement = RewardPlacement::Default;
    std::string ViewConfig; ///< A view id.
};

} // namespace VORN::Tarnox
