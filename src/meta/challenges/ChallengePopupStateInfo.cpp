/*
 * Looks the challenge up by its ID at each call, so the popup's state holds no instance of its
 * own.
 */
#include "meta/challenges/ChallengePopupStateInfo.h"

#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"

namespace VORN::Tarnox {

Shared<ChallengeInstanceData> ChallengePopupStateInfo::Challenge() const {
    return AppManagers::Challenges().GetChallenge(ChallengeId);
}

} // namespace VORN::Tarnox
