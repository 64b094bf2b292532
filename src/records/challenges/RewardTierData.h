#pragma once

#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"

#include <vector>

namespace VORN::Tarnox {

enum class RewardState { Locked = 0, Unclaimed = 1, Unclaimed_AdSeen = 2, Claimed = 10 };

/// One tier of a challenge instance. It owns its rewards: claiming changes them in place.
struct RewardTierData {
    /// As a number: 0 locked, 1 unclaimed, 2 unclaimed with its ad seen, 10 claimed; a merge keeps the further one.
    RewardState State = RewardState::Locked;
    int RequiredScore = 0;         ///< Scaled for the player; 0 or more.
    int OriginalRequiredScore = 0; ///< As the game data has it; a stage change re-scales from it.
    bool AdRequired = false;       ///< As the game data's tier.
    int OptionalMultiplier = 0;    ///< Above 0 the ad is optional and multiplies the rewards by this; else ignored.
    bool ClaimedWithOptionalMultiplier = false;      ///< The optional ad was watched, so the rewards are multiplied.
    int GroupId = 0;                                 ///< Its stage, from 0.
    std::vector<Shared<RewardWithFallback>> Rewards; ///< Its own copies; claiming marks them. Empty grants nothing.
    bool IsUnique = false;                           ///< As the game data's tier.

    bool MustWatchAdToClaim() const { return AdRequired && OptionalMultiplier == 0; }
    bool HasOptionalAd() const { return AdRequired && OptionalMultiplier > 0; }
    bool IsLocked() const { return State == RewardState::Locked; }
    bool IsUnclaimedExclusive() const { return State == RewardState::Unclaimed; }
    bool IsUnclaimed() const { return IsUnclaimedExclusive() || State == RewardState::Unclaimed_AdSeen; }
    bool IsNonAdsUnclaimed() const { return IsUnclaimedExclusive() && !MustWatchAdToClaim(); }
    bool IsClaimed() const { return State == RewardState::Claimed; }
    /// -1 stands for any group.
    bool IsGroup(int groupId) const { return groupId == -1 || groupId == GroupId; }

    /// Marks the granted items; false when there are none.
    bool SetClaimedRewards(const RewardList& rewards);
    /// Multiplies the rewards, if the tier was claimed with its optional ad.
    void ApplyOptionalMultiplier();
    /// The same goal, and the very same reward records.
    bool Equals(const RewardTierData& other) const;
};

} // namespace VORN::Tarnox
