/*
 * Gives both kinds of breadcrumb node the same access to the manager, the same refresh of
 * first-time items and the same choice of look.
 */
#include "meta/shared/badges/BreadcrumbParts.h"

#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox::BreadcrumbParts {

InGameNotificationsManager& Manager() {
    return AppManagers::InGameNotifications();
}

void RefreshFirstTimeNotifications(const std::vector<Shared<FTUEPopupItem>>& items) {
    for (const Shared<FTUEPopupItem>& item : items)
        if (item)
            item->AddOrUpdateNotification();
}

UINotificationType ShownType(UINotificationType forced, const Shared<InGameNotificationInstance>& displayed) {
    // A forced type wins even when nothing is displayed; `None` means not forced.
    if (forced != UINotificationType::None)
        return forced;
    return displayed ? displayed->Type : UINotificationType::None;
}

} // namespace VORN::Tarnox::BreadcrumbParts
