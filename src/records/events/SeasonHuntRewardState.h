#pragma once

#include <vector>

namespace VORN::Tarnox {

enum class SeasonRewardStatus { None, Unlocked, Claimed, ClaimedAsFallback };

/// One unlocked tier. Each test of "every status" holds for an empty list.
struct SeasonHuntRewardState {
    int TierIndex = 0; ///< 0 or more; a repair puts each state at the position of its index.
    /// As "mainRewardStatus", by number, one for each of the tier's rewards; padding copies the first.
    std::vector<SeasonRewardStatus> MainRewardsStatus;

    bool IsClaimed() const;
    bool IsUnlocked() const { return StatusEqual(SeasonRewardStatus::Unlocked); }
    bool StatusEqual(SeasonRewardStatus status) const;
    bool StatusEqual(const std::vector<SeasonRewardStatus>& statuses) const { return MainRewardsStatus == statuses; }
    void SetStatus(SeasonRewardStatus status);
    /// Pads the list to `count` with copies of its first status.
    void ValidateRewardsStatus(int count);
};

} // namespace VORN::Tarnox
