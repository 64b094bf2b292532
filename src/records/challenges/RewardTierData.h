#pragma once

#include "records/challenges/MilestoneDisplayData.h"
#include "records/economy/RewardItemData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class RewardState { Locked = 0, Unclaimed = 1, Unclaimed_AdSeen = 2, Claimed = 10 };

/// One tier of a challenge instance. It owns its rewards: claiming changes them in place.
struct RewardTierData {
    RewardState State = RewardState::Locked;
    int RequiredScore = 0; ///< Scaled for the player.
    int OriginalRequiredScore = 0;
    bool AdRequired = false;
    int OptionalMultiplier = 0;
    bool ClaimedWithOptionalMultiplier = false;
    int GroupId = 0; ///< Its stage.
    std::vector<Shared<RewardWithFallback>> Rewards;
    bool IsUnique = false;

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

struct EliteRewardTierData : RewardTierData {
    std::string Label;
};

/// The elite part of an instance. Only the highest tier that was reached can be claimed.
struct EliteChallengeInstanceData {
    std::string Id;
    std::string ReviveHint;
    std::vector<Shared<EliteRewardTierData>> RewardTiers;
    int UnlockingValue = 0; ///< The score that unlocks this part.
    bool Unlocked = false;
    bool Participating = false;
    Shared<Tarnox::MilestoneDisplayData> MilestoneDisplayData;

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
