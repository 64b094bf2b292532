#include "meta/shared/firsttime/FTUEPopupNotification.h"

#include "core/Reflect.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/UserStatsModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void FTUEPopupNotification::ShowView() {
    _ftuePopupItem->ShowPopup(nullptr);
    // The screen below a popup is not enabled anew, and the popup's gift must not be offered twice.
    Owner().SetActive(false);
}
VORN_REFLECT(FTUEPopupNotification, Component) {
    FIELD(_ftuePopupItem);
    METHOD(ShowView);
}

} // namespace VORN::Tarnox
