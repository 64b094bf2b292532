/*
 * Sums several paths into one badge, subscribed to the manager's changes from creation to
 * destruction. Each check starts afresh: it refreshes the first-time items, queries every path set
 * with that set's own seen rule, and adds up the results. The indicator then shows the total, in
 * the forced look or that of the first notification found, or hides.
 */
#include "meta/shared/badges/BreadcrumbNotificationNodeMultiplePaths.h"

#include "meta/shared/badges/BreadcrumbParts.h"

#include <algorithm>

#include "core/Format.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/badges/NotificationIndicatorWidget.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {
using namespace BreadcrumbParts;

void BreadcrumbNotificationNodeMultiplePaths::OnCreate() {
    Manager().OnChange.Add(this, &BreadcrumbNotificationNodeMultiplePaths::HandleNotificationsChange);
}

void BreadcrumbNotificationNodeMultiplePaths::Start() {
    if (_checkOnStart)
        CheckForNotifications();
}

void BreadcrumbNotificationNodeMultiplePaths::OnDestroy() {
    Manager().OnChange.Remove(this, &BreadcrumbNotificationNodeMultiplePaths::HandleNotificationsChange);
}

std::vector<Shared<InGameNotificationInstance>>
BreadcrumbNotificationNodeMultiplePaths::GetNotifications(const NotificationPathSet& nodePath) const {
    if (nodePath.Path.empty())
        return {};
    return Manager().GetNotifications(nodePath.Path, nodePath.IncludeSeen);
}

bool BreadcrumbNotificationNodeMultiplePaths::CheckForNotifications() {
    RefreshFirstTimeNotifications(_ftuePopupItems);
    // Cleared first, because the loop fills it only while null; a leftover would otherwise outlast
    // its notification and set the badge's look.
    DisplayedNotificationInstance = nullptr;
    int total = 0;
    for (const NotificationPathSet& set : _nodePaths) {
        const std::vector<Shared<InGameNotificationInstance>> found = GetNotifications(set);
        if (found.empty())
            continue;
        // The order of `_nodePaths` decides: sets that find 0, 2 and 3 display the first of the
        // second set, with a total of 5.
        if (!DisplayedNotificationInstance)
            DisplayedNotificationInstance = found.front();
        total += static_cast<int>(found.size());
    }
    if (total > 0 && DisplayedNotificationInstance) {
        ShowNotificationBadge(total);
        return true;
    }
    if (_indicator)
        _indicator->HideNotification();
    return false;
}

void BreadcrumbNotificationNodeMultiplePaths::ShowNotificationBadge(int count) {
    if (_indicator)
        _indicator->ShowNotification(ShownType(_forceType, DisplayedNotificationInstance), count);
}
VORN_REFLECT(BreadcrumbNotificationNodeMultiplePaths, Component) {
    FIELDS(_ftuePopupItems, _indicator, _nodePaths, _forceType, _checkOnStart);
    METHOD(CheckForNotifications);
}

} // namespace VORN::Tarnox
