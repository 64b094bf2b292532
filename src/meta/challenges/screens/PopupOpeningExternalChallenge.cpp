/*
 * Copies the challenge id out of the pending popup request before removing that request, so that
 * it is served once, then opens the world tour with the id.
 */
#include "meta/challenges/screens/PopupOpeningExternalChallenge.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"

namespace VORN::Tarnox {

void PopupOpeningExternalChallenge::Open(const PopupEntry& /*entry*/) {
    PopupManager& popups = AppManagers::Popups();
    const std::string challengeId = popups.GetExternalPopupRequest(ExternalPopupRequestKey).value_or("");
    popups.RemoveExternalPopupRequest(ExternalPopupRequestKey);
    OpenWorldTour(challengeId);
}

} // namespace VORN::Tarnox
