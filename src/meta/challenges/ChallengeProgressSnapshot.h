#pragma once

#include "records/economy/IChallengeProgress.h"
#include "records/economy/IRewardProgress.h"

#include <cstdint>

namespace VORN::Tarnox {

/// The current challenge's progress as it stood before a run, for the end screen to grow from.
class ChallengeProgressSnapshot : public IChallengeProgress {
public:
    bool IsComplete() const override { return Complete; }
    int64_t AbsoluteProgress() const override { return CurrentScore; }
    int PreviousRewardTarget() const override { return PreviousTarget; }
    int NextRewardTarget() const override { return NextTarget; }
    bool HasUnclaimedReward() const override { return UnclaimedReward; }

    bool UnclaimedReward = false;
    bool Complete = false;
    int64_t CurrentScore = 0;
    int PreviousTarget = 0;
    int NextTarget = 0;
};

} // namespace VORN::Tarnox
