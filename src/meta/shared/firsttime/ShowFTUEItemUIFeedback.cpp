/*
 * Runs one first-time popup as a step of a feedback queue. The same state info goes to the popup
 * and carries its closing back to Terminate, so Execute subscribes before anything can open.
 */
#include "meta/shared/firsttime/ShowFTUEItemUIFeedback.h"

#include "content/device/AppNetwork.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/UserStatsModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"

namespace VORN::Tarnox {

void ShowFTUEItemUIFeedback::Execute() {
    _data->OnClose.Add(this, &ShowFTUEItemUIFeedback::Terminate);
    // Forcing skips the check altogether, so even a popup already seen is shown.
    if (!_forceShow && !_ftueItem->ShouldShow())
        return Terminate();
    _ftueItem->ShowPopup(_data);
    // Raised once the navigation is queued, which need not mean that the popup is on screen yet.
    _data->OnOpen.Raise();
}

void ShowFTUEItemUIFeedback::Dismiss() {
    _data->OnClose.RemoveAll(this);
}

} // namespace VORN::Tarnox
