#include "records/challenges/RewardTierData.h"

#include "core/Reflect.h"
#include "foundation/collections/FindRecord.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

bool RewardTierData::SetClaimedRewards(const RewardList& rewards) {
    for (const auto& reward : rewards)
        reward->Claimed = true;
    return !rewards.empty();
}

void RewardTierData::ApplyOptionalMultiplier() {
    if (!ClaimedWithOptionalMultiplier || OptionalMultiplier <= 0)
        return;
    for (const auto& reward : Rewards) {
        reward->Reward->Value *= OptionalMultiplier;
        if (reward->FallbackReward)
            reward->FallbackReward->Value *= OptionalMultiplier;
    }
}

bool RewardTierData::Equals(const RewardTierData& other) const {
    const auto isSame = [](const auto& theirs, const auto& ours) { return !ours || ours == theirs; };
    return RequiredScore == other.RequiredScore && AdRequired == other.AdRequired &&
           OptionalMultiplier == other.OptionalMultiplier && GroupId == other.GroupId && IsUnique == other.IsUnique &&
           Rewards.size() >= other.Rewards.size() &&
           std::equal(other.Rewards.begin(), other.Rewards.end(), Rewards.begin(), isSame);
}

void EliteChallengeInstanceData::UpdateEliteChallengeRewards(int64_t score) {
    if (!Participating)
        return;
    for (int index = static_cast<int>(RewardTiers.size()) - 1; index >= 0; --index) {
        if (RewardTiers[index]->RequiredScore <= score) {
            UnlockEliteReward(index);
            return;
        }
    }
}

bool EliteChallengeInstanceData::UnlockEliteReward(int tierIndex) {
    if (!RewardTiers.at(tierIndex)->IsLocked())
        return false;
    for (const auto& tier : RewardTiers)
        tier->State = RewardState::Locked;
    RewardTiers[tierIndex]->State = RewardState::Unclaimed;
    return true;
}

Shared<EliteRewardTierData> EliteChallengeInstanceData::GetUnlockedTier() const {
    return FindRecord(RewardTiers, [](const auto& tier) { return tier.IsUnclaimedExclusive(); });
}

int EliteChallengeInstanceData::IndexOf(RewardState state) const {
    const auto tier = std::ranges::find(RewardTiers, state, &RewardTierData::State);
    return tier == RewardTiers.end() ? -1 : static_cast<int>(tier - RewardTiers.begin());
}

VORN_ENUM(RewardState, Locked, Unclaimed, Unclaimed_AdSeen, Claimed);

VORN_REFLECT(RewardTierData) {
    FIELD(State, IgnoreIfDefault());
    FIELD(RequiredScore, IgnoreIfDefault());
    FIELD(OriginalRequiredScore, IgnoreIfDefault());
    FIELD(AdRequired, IgnoreIfDefault());
    FIELD(OptionalMultiplier, SerializedAs("optionalMultiplier"), IgnoreIfDefault());
    FIELD(ClaimedWithOptionalMultiplier, SerializedAs("claimedWithOptionalMultiplier"), IgnoreIfDefault());
    FIELD(GroupId, IgnoreIfDefault());
    FIELD(Rewards);
    FIELD(IsUnique, SerializedAs("isUnique"));
}

VORN_REFLECT(EliteRewardTierData, RewardTierData) {
    FIELD(Label, IgnoreIfDefault());
}

VORN_REFLECT(EliteChallengeInstanceData) {
    FIELD(Id, SerializedAs("id"));
    FIELD(ReviveHint, SerializedAs("reviveHint"));
    FIELD(RewardTiers, SerializedAs("rewardTiers"));
    FIELD(UnlockingValue, SerializedAs("unlockingValue"));
    FIELD(Unlocked, SerializedAs("unlocked"));
    FIELD(Participating, SerializedAs("participating"));
    FIELD(MilestoneDisplayData, SerializedAs("milestoneDisplayData"));
}

} // namespace VORN::Tarnox
