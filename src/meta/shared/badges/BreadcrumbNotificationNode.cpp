/*
 * Keeps one badge in step with the notification manager. Creation subscribes to the manager's
 * change event and destruction unsubscribes; in between, a change runs a full check: refresh the
 * first-time items, query the path, choose the notification to display, then show or hide the
 * indicator. The choice stays in `DisplayedNotificationInstance`, which `SyncToNode` can instead
 * take over from another node.
 */
#include "meta/shared/badges/BreadcrumbNotificationNode.h"

#include "meta/shared/badges/BreadcrumbParts.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/badges/NotificationIndicatorWidget.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "records/AppManagers.h"

#include <algorithm>

namespace VORN::Tarnox {

using namespace BreadcrumbParts;

void BreadcrumbNotificationNode::OnCreate() {
    Manager().OnChange.Add(this, &BreadcrumbNotificationNode::HandleNotificationsChange);
}

void BreadcrumbNotificationNode::Start() {
    if (_checkOnStart)
        CheckForNotifications();
}

void BreadcrumbNotificationNode::OnDestroy() {
    Manager().OnChange.Remove(this, &BreadcrumbNotificationNode::HandleNotificationsChange);
}

bool BreadcrumbNotificationNode::CheckForNotifications() {
    // Refreshed before the query, so that a badge these items add is counted in this same check.
    RefreshFirstTimeNotifications(_ftuePopupItems);
    if (_nodePath.empty())
        return false;
    _nodeNotifications = Manager().GetNotifications(_nodePath, _includeSeen);
    if (_nodeNotifications.empty()) {
        DisplayedNotificationInstance = nullptr;
        if (_indicator)
            _indicator->HideNotification();
        else
            EngineLog::Warning(Format("The badge at {0} has no indicator", _nodePath));
        return false;
    }
    // Priority needs all three conditions; otherwise the first in the manager's order is
    // displayed. The count covers every match either way.
    if (_nodeNotifications.size() > 1 && _applyPriority && !_priorityOrder.empty())
        ApplyPriority(_nodeNotifications);
    else
        DisplayedNotificationInstance = _nodeNotifications.front();
    ShowNotificationBadge(static_cast<int>(_nodeNotifications.size()));
    return true;
}

void BreadcrumbNotificationNode::ApplyPriority(const std::vector<Shared<InGameNotificationInstance>>& notifications) {
    if (notifications.empty())
        return;
    // The order list leads, not the notifications: for the order A, B and notifications of types
    // C, B, A, the third is displayed. When no listed type occurs, the first one is.
    for (const UINotificationType type : _priorityOrder) {
        const auto found = std::ranges::find_if(notifications, [type](const auto& n) { return n->Type == type; });
        if (found != notifications.end()) {
            DisplayedNotificationInstance = *found;
            return;
        }
    }
    DisplayedNotificationInstance = notifications.front();
}

void BreadcrumbNotificationNode::ShowNotificationBadge(int count) {
    if (_indicator)
        _indicator->ShowNotification(ShownType(_forceType, DisplayedNotificationInstance), count);
}

void BreadcrumbNotificationNode::ClearNotification() {
    // The query is run again with the check's own filter, and the manager marks the whole list
    // before announcing the change once.
    Manager().ClearNotifications(Manager().GetNotifications(_nodePath, _includeSeen));
}

void BreadcrumbNotificationNode::SyncToNode(const BreadcrumbNotificationNode& node) {
    DisplayedNotificationInstance = node.DisplayedNotificationInstance;
    if (DisplayedNotificationInstance)
        ShowNotificationBadge(1);
    else if (_indicator)
        _indicator->HideNotification();
}

VORN_REFLECT(BreadcrumbNotificationNode, BaseNotificationNode) {
    FIELDS(_ftuePopupItems, _indicator, _nodePath, _forceType, _priorityOrder, _includeSeen, _checkOnStart,
           _applyPriority);
    METHOD(CheckForNotifications);
    METHOD(ClearNotification);
}

} // namespace VORN::Tarnox
