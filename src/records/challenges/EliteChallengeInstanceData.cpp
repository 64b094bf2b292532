/*
 * Keeps the reward tiers of an instance's elite part in step with the player's score. A score
 * update looks for the highest tier reached and hands its index to UnlockEliteReward, which moves
 * the single unclaimed state there. Only Participating gates the update; Unlocked is not consulted
 * here.
 */
#include "records/challenges/EliteChallengeInstanceData.h"

#include "core/Reflect.h"
#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

void EliteChallengeInstanceData::UpdateEliteChallengeRewards(int64_t score) {
    if (!Participating)
        return;
    // Runs from the top so that the first hit is the highest tier. With required scores of 100,
    // 200 and 300, a score of 250 fails index 2 and stops at index 1.
    for (int index = static_cast<int>(RewardTiers.size()) - 1; index >= 0; --index) {
        if (RewardTiers[index]->RequiredScore <= score) {
            UnlockEliteReward(index);
            return;
        }
    }
}

bool EliteChallengeInstanceData::UnlockEliteReward(int tierIndex) {
    // An index out of range throws here, before any state has changed.
    if (!RewardTiers.at(tierIndex)->IsLocked())
        return false;
    // Locking every tier first is what keeps at most one unclaimed.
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
