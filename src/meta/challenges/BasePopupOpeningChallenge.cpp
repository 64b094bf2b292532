#include "meta/challenges/BasePopupOpeningChallenge.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfos.h"
#include "meta/challenges/screens/WorldTourSlice.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void BasePopupOpeningChallenge::Open(const PopupEntry& /*entry*/) {
    OpenWorldTour({});
}

void BasePopupOpeningChallenge::OpenWorldTour(const std::string& challengeId) {
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiWorldTourView,
        challengeId.empty() ? nullptr : WorldTourSlice::BuildStateInfoToChallenge(challengeId));
}

void PopupOpeningExternalChallenge::Open(const PopupEntry& /*entry*/) {
    PopupManager& popups = AppManagers::Popups();
    const std::string challengeId = popups.GetExternalPopupRequest(ExternalPopupRequestKey).value_or("");
    popups.RemoveExternalPopupRequest(ExternalPopupRequestKey);
    OpenWorldTour(challengeId);
}

void PopupOpeningChallengeStarted::Open(const PopupEntry& entry) {
    const ChallengeManager::Instance challenge = AppManagers::Challenges().GetNextChallengeToShow();
    if (!challenge)
        return;
    auto state = New<ChallengePopupStateInfo>();
    state->ChallengeId = challenge->ChallengeID;
    UIManager::Navigation().QueueNavigation(entry.ViewConfig, state);
}

} // namespace VORN::Tarnox
