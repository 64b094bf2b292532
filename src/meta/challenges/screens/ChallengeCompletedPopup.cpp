/*
 * Fills the popup for a finished challenge from its payload: the picture, and a travel row that
 * reflects the current access state.
 */
#include "meta/challenges/screens/ChallengeCompletedPopup.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengePopupStateInfo.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/challenges/screens/ChallengeTravelWidget.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ChallengeCompletedPopup::PrepareShow() {
    Slice::PrepareShow();
    const auto state = Payload<ChallengePopupStateInfo>();
    // Without a payload the popup keeps the view ID and challenge of its last showing; without a
    // challenge the picture and the travel row are left untouched.
    if (!state)
        return;
    _previousViewId = state->PreviousViewId;
    _challengeInstance = state->Challenge();
    if (!_challengeInstance)
        return;
    ChallengeUIHelper::LoadPopupIcon(*_challengeInstance, _mainImageLoader.Get());
    if (_challengeTravelWidget) {
        // The row is given its challenge before its visuals are updated for that challenge's
        // access state.
        _challengeTravelWidget->Initialize(_challengeInstance, true, {});
        _challengeTravelWidget->UpdateVisuals(AppManagers::Challenges().GetAccessState(*_challengeInstance));
    }
}

VORN_REFLECT(ChallengeCompletedPopup, Slice) {
    FIELDS(_mainImageLoader, _closeButton, _challengeTravelWidget);
}

} // namespace VORN::Tarnox
