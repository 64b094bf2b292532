/*
 * Ties the badge object to the panel's state: enabling switches it off and marks the panel visited
 * for good, disabling switches it on again.
 */
#include "ui/navigation/TabbedPanel.h"

#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

void TabbedPanel::ClearNotification() {
    if (_notificationNode && (_alwaysClearNotifications || _visited))
        _notificationNode->ClearNotification();
}

void TabbedPanel::OnEnable() {
    // Recorded even without a badge, since SetNotification may supply one later.
    _visited = true;
    if (_notificationNode)
        _notificationNode->Owner().SetActive(false);
}

void TabbedPanel::OnDisable() {
    if (_notificationNode)
        _notificationNode->Owner().SetActive(true);
}
VORN_REFLECT(BaseNotificationNode, Component) {}
VORN_REFLECT(TabbedPanel, Component) {
    FIELDS(AnalyticsName, _notificationNode, _alwaysClearNotifications);
}

} // namespace VORN::Tarnox
