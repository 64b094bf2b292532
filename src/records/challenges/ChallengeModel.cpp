/*
 * Applies changes to challenge instances and calls NotifyChanges to have them saved. Some methods
 * notify only after a real change, through SaveIf, and others on each call. Score changes also
 * pass through the elite part, so they should go through here rather than straight to the
 * instance.
 */
#include "records/challenges/ChallengeModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

bool ChallengeModel::SaveIf(bool changed) {
    if (changed)
        NotifyChanges();
    return changed;
}

void ChallengeModel::MarkAsSeen(ChallengeInstanceData& instance, bool seen) {
    instance.MarkAsSeen = seen;
    NotifyChanges();
}

void ChallengeModel::SetScore(ChallengeInstanceData& instance, int64_t score) {
    if (score > instance.CurrentScore)
        SetScoreOverride(instance, score);
}

// Can also lower the score, but the elite part stays unlocked: with an UnlockingValue of 5000, a
// score of 6000 unlocks it and a later 1000 does not lock it.
void ChallengeModel::SetScoreOverride(ChallengeInstanceData& instance, int64_t score) {
    if (const auto& elite = instance.EliteChallenge) {
        elite->Unlocked |= score >= elite->UnlockingValue;
        elite->UpdateEliteChallengeRewards(score);
    }
    instance.CurrentScore = score;
    NotifyChanges();
}

// Only records the two values; the tiers' required scores are not recalculated.
void ChallengeModel::SetRewardsScore(ChallengeInstanceData& instance, float requirementsMultiplier, int roundingValue) {
    instance.RequirementsMultiplier = requirementsMultiplier;
    instance.RoundingValue = roundingValue;
    NotifyChanges();
}

void ChallengeModel::UpdateLastSeenGroupId(ChallengeInstanceData& instance, int currentGroupId) {
    instance.LastSeenGroupId = currentGroupId;
    NotifyChanges();
}

void ChallengeModel::SetClaimedReward(ChallengeInstanceData& instance, RewardTierData& rewardTier,
                                      const RewardList& rewards) {
    // Changing the state first doubles as the check, so a second claim cannot overwrite the
    // rewards recorded by the first.
    if (!instance.SetRewardState(rewardTier, RewardState::Claimed))
        return;
    rewardTier.SetClaimedRewards(rewards);
    NotifyChanges();
}

bool ChallengeModel::JoinEliteChallenges(ChallengeInstanceData& instance) {
    const auto& elite = instance.EliteChallenge;
    if (!elite)
        return false;
    const bool wasParticipating = std::exchange(elite->Participating, true);
    // Passes the score reached before joining, so it counts towards the elite rewards at once.
    elite->UpdateEliteChallengeRewards(instance.CurrentScore);
    NotifyChanges();
    return !wasParticipating;
}

VORN_REFLECT(ChallengeModel, ModelBase) {
    FIELD(ChallengeInstances, SerializedAs("challengeStates"));
    FIELD(WorldTourLastScrollPos);
    FIELD(WorldTourLastScrollTime);
}

} // namespace VORN::Tarnox
