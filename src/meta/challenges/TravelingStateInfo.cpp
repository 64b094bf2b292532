/*
 * Resolves which challenge a journey concerns: the explicit target wins, and without one the
 * challenge manager's current challenge is returned.
 */
#include "meta/challenges/TravelingStateInfo.h"

#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"

namespace VORN::Tarnox {

Shared<ChallengeInstanceData> TravelingStateInfo::GetTargetChallengeOrDefault() const {
    return TargetChallenge ? TargetChallenge : AppManagers::Challenges().GetCurrentChallenge();
}

} // namespace VORN::Tarnox
