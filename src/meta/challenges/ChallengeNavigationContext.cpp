/*
 * Picks the tab for a new TabbedSliceStateInfo by asking the challenge manager, at the time of the
 * call, what is open to the player.
 */
#include "meta/challenges/ChallengeNavigationContext.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "ui/navigation/TabbedSliceStateInfo.h"

namespace VORN::Tarnox {

Shared<StateInfo> ChallengeNavigationContext::GetStateInfo() const {
    return New<TabbedSliceStateInfo>(GetDefaultIndex());
}

int ChallengeNavigationContext::GetDefaultIndex() const {
    const ChallengeManager& challenges = AppManagers::Challenges();
    // An index of -1 means that no challenge is unclaimed or ready; index 0 already selects the
    // challenge tab.
    return challenges.GetFirstUnclaimedOrReadyChallengeIndex() != -1 || challenges.HasAnyActiveChallenge()
               ? _challengeIndex
               : _eventIndex;
}

VORN_REFLECT(ChallengeNavigationContext, DefaultNavigationContextBase) {
    FIELDS(_challengeIndex, _eventIndex);
}

} // namespace VORN::Tarnox
