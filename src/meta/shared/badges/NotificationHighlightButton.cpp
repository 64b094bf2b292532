/*
 * Ties the button's highlight to its notification nodes. Waking subscribes the inherited Refresh
 * to the manager's changes and runs it once, so that notifications already there count too.
 * Destruction ends the subscription before the base tears down.
 */
#include "meta/shared/badges/NotificationHighlightButton.h"

#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/BreadcrumbNotificationNodeMultiplePaths.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppManagers.h"
#include "ui/navigation/AbstractNavigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {

void NotificationHighlightButton::OnAwake() {
    _manager = &AppManagers::InGameNotifications();
    _manager->OnChange.Add(this, &NotificationHighlightButton::Refresh);
    Refresh();
}

void NotificationHighlightButton::OnDestroy() {
    // Null when the button is destroyed without ever having woken.
    if (_manager)
        _manager->OnChange.Remove(this, &NotificationHighlightButton::Refresh);
    ConditionalHighlightButton::OnDestroy();
}

bool NotificationHighlightButton::IsHighlightCondition() {
    // The single-path node decides alone when both are set.
    if (_notificationNode)
        return _notificationNode->CheckForNotifications();
    if (_notificationNodeMultiPath)
        return _notificationNodeMultiPath->CheckForNotifications();
    return false;
}

VORN_REFLECT(NotificationHighlightButton, ConditionalHighlightButton) {
    FIELDS(_notificationNode, _notificationNodeMultiPath, _includeSeen);
}

} // namespace VORN::Tarnox
