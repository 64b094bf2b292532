#pragma once

#include "records/challenges/EliteRewardTierData.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "records/challenges/RewardTierData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The elite part of an instance. Only the highest tier that was reached can be claimed.
struct EliteChallengeInstanceData {
    std::string Id;         ///< The elite challenge's id.
    std::string ReviveHint; ///< The last part of the revive screen's text key once every tier is reached.
    /// Ascending; at most one is unclaimed at a time. Out of order, the last listed that a score reaches wins.
    std::vector<Shared<EliteRewardTierData>> RewardTiers;
    int UnlockingValue = 0;     ///< The score that unlocks this part; at 0 or less any score does.
    bool Unlocked = false;      ///< The score has reached `UnlockingValue`.
    bool Participating = false; ///< The player has joined; only then do scores unlock its tiers.
    Shared<Tarnox::MilestoneDisplayData> MilestoneDisplayData; ///< Of its unlocking milestone; null without one.

    /// While participating, unlocks the highest tier that `score` reaches.
    void UpdateEliteChallengeRewards(int64_t score);
    /// Locks all others. False when that tier is not locked.
    bool UnlockEliteReward(int tierIndex);
    /// These give -1, or null, for none.
    int GetUnlockedTierIndex() const { return IndexOf(RewardState::Unclaimed); }
    int GetClaimedTierIndex() const { return IndexOf(RewardState::Claimed); }
    Shared<EliteRewardTierData> GetUnlockedTier() const;

private:
    int IndexOf(RewardState state) const;
};

} // namespace VORN::Tarnox
