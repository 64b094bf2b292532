#include "meta/shared/firsttime/FTUEPopupNotification.h"

#include "core/Reflect.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/UserStatsModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void FTUEPopupNotification::OnCreate() {
    AppManagers::InGameNotifications().OnChange.Add(this, &FTUEPopupNotification::Refresh);
}

void FTUEPopupNotification::OnDestroy() {
    AppManagers::InGameNotifications().OnChange.RemoveAll(this);
}

void FTUEPopupNotification::ShowView() {
    _ftuePopupItem->ShowPopup(nullptr);
    // The screen below a popup is not enabled anew: a popup that is seen once shown must not be offered twice, while
    // a gift closed unclaimed is offered again.
    Refresh();
}
VORN_REFLECT(FTUEPopupNotification, Component) {
    FIELD(_ftuePopupItem);
    METHOD(ShowView);
}

} // namespace VORN::Tarnox
