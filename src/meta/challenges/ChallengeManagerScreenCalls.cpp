/*
 * Raises a challenge's group, looks for unclaimed exclusive rewards and works out the standing in
 * an elite challenge from the data of one instance.
 */
#include "meta/challenges/ChallengeManager.h"
#include "records/challenges/ChallengeModel.h"

namespace VORN::Tarnox {

// TODO(challenges-core): the manager's own versions replace these.

bool ChallengeManager::IncreaseChallengeGroup(ChallengeInstanceData& instanceData) {
    ChallengeModel* model = Model();
    if (!model || !model->IncreaseGroup(instanceData))
        return false;
    // Listeners get what GetChallenge returns for this ID, and only after the model has accepted
    // the increase.
    OnChallengeGroupUpdated.Raise(GetChallenge(instanceData.ChallengeID));
    return true;
}

bool ChallengeManager::HasUnclaimedExclusiveRewards(const ChallengeInstanceData& instanceData) const {
    if (instanceData.HasUnclaimedExclusiveReward())
        return true;
    const Instance related = GetChallenge(instanceData.RelatedChallenge);
    return related && related->HasUnclaimedExclusiveReward();
}

EliteChallengeStatus ChallengeManager::GetEliteChallengeStatus(const ChallengeInstanceData& instanceData) const {
    const Shared<EliteChallengeInstanceData>& elite = instanceData.EliteChallenge;
    // Unlocked is tested before Participating, so taking part alone never yields Joined.
    if (!elite || !elite->Unlocked)
        return EliteChallengeStatus::Ineligible;
    return elite->Participating ? EliteChallengeStatus::Joined : EliteChallengeStatus::Eligible;
}

} // namespace VORN::Tarnox
