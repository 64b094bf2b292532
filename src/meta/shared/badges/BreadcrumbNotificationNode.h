#pragma once

#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"
#include "ui/navigation/TabbedPanel.h"
#include <string>
#include <vector>

namespace VORN::Tarnox {

class FTUEPopupItem;
class NotificationIndicatorWidget;

/// A badge bound to one notification path: shows how many notifications lie at or below it, in the look of the one
/// that it displays, and checks again whenever the notifications change, also while its screen is hidden.
class BreadcrumbNotificationNode final : public BaseNotificationNode {
public:
    /// Whether it has anything to show; an empty path leaves the badge as it is.
    bool CheckForNotifications();
    void ApplyPriority(const std::vector<Shared<InGameNotificationInstance>>& notifications);
    void ShowNotificationBadge(int count);
    /// Marks as seen what it shows.
    void ClearNotification() override;
    /// Shows the same notification as that node, counted once.
    void SyncToNode(const BreadcrumbNotificationNode& node);
    void HandleNotificationsChange() { CheckForNotifications(); }

    const std::string& NodePath() const { return _nodePath; }
    /// No check follows.
    void SetPath(std::string path) { _nodePath = std::move(path); }

    Shared<InGameNotificationInstance> DisplayedNotificationInstance; ///< Null while it shows nothing.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<Shared<FTUEPopupItem>> _ftuePopupItems; ///< Whose badges it puts up before each check.
    Ref<NotificationIndicatorWidget> _indicator;
    std::string _nodePath;
    UINotificationType _forceType = UINotificationType::None; ///< Any other kind always shows in that look.
    std::vector<UINotificationType> _priorityOrder;           ///< The kinds to display first.
    bool _includeSeen = false;
    bool _checkOnStart = false;
    bool _applyPriority = false;
    std::vector<Shared<InGameNotificationInstance>> _nodeNotifications; ///< Found by the last check.
};

} // namespace VORN::Tarnox
