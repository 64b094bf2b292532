/*
 * Queues navigation to the world tour view when a popup is opened. The base Open ignores its entry
 * and asks for no particular challenge.
 */
#include "meta/challenges/BasePopupOpeningChallenge.h"

#include "meta/base/WorldTourStateInfo.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/WorldTourSlice.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void BasePopupOpeningChallenge::Open(const PopupEntry& /*entry*/) {
    OpenWorldTour({});
}

// With an empty id the view gets null state info; otherwise it gets the state built for that
// challenge.
void BasePopupOpeningChallenge::OpenWorldTour(const std::string& challengeId) {
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiWorldTourView,
        challengeId.empty() ? nullptr : WorldTourSlice::BuildStateInfoToChallenge(challengeId));
}

} // namespace VORN::Tarnox
