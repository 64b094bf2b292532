#pragma once

#include "foundation/common/AssetSystem.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// What shows the player the rewards just granted, one screen after another: the reward view system is the one
/// implementation, found with `SystemProvider::GetSystemOf<RewardShowing>()`. Without one, rewards are granted unseen.
/// Main thread only.
class RewardShowing : public AssetSystem {
public:
    /// At the default placement.
    virtual void ShowGrantedRewards(const RewardList& rewards) = 0;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
