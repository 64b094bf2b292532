/*
 * Claims, multiplies and compares the rewards of a player's tier, and registers the tier's stored
 * form. Claiming and multiplying write to the shared reward records themselves, so every holder of
 * those records sees the change.
 */
#include "records/challenges/RewardTierData.h"

#include "core/Reflect.h"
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
    // Nothing records that the multiplication took place, so it must run once per claim: with a
    // multiplier of 2, a value of 100 becomes 200, and a second call would make it 400.
    if (!ClaimedWithOptionalMultiplier || OptionalMultiplier <= 0)
        return;
    for (const auto& reward : Rewards) {
        reward->Reward->Value *= OptionalMultiplier;
        // The fallback is scaled too, so that the factor holds whichever of the two is granted.
        if (reward->FallbackReward)
            reward->FallbackReward->Value *= OptionalMultiplier;
    }
}

bool RewardTierData::Equals(const RewardTierData& other) const {
    const auto isSame = [](const auto& theirs, const auto& ours) { return !ours || ours == theirs; };
    // The size check must precede std::equal, which walks Rewards for as many entries as `other`
    // has. State, OriginalRequiredScore and ClaimedWithOptionalMultiplier are not compared, so
    // progress on a tier does not make it a different one.
    return RequiredScore == other.RequiredScore && AdRequired == other.AdRequired &&
           OptionalMultiplier == other.OptionalMultiplier && GroupId == other.GroupId && IsUnique == other.IsUnique &&
           Rewards.size() >= other.Rewards.size() &&
           std::equal(other.Rewards.begin(), other.Rewards.end(), Rewards.begin(), isSame);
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

} // namespace VORN::Tarnox
