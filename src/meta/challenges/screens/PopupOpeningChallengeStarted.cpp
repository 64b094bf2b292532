/*
 * Asks the challenge manager for the next challenge to show and queues navigation to the popup
 * entry's view, with a state in which only the challenge's id is filled in. Without such a
 * challenge nothing is queued.
 */
#include "meta/challenges/screens/PopupOpeningChallengeStarted.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengePopupStateInfo.h"
#include "meta/challenges/screens/WorldTourSlice.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void PopupOpeningChallengeStarted::Open(const PopupEntry& entry) {
    const ChallengeManager::Instance challenge = AppManagers::Challenges().GetNextChallengeToShow();
    if (!challenge)
        return;
    auto state = New<ChallengePopupStateInfo>();
    state->ChallengeId = challenge->ChallengeID;
    UIManager::Navigation().QueueNavigation(entry.ViewConfig, state);
}

} // namespace VORN::Tarnox
