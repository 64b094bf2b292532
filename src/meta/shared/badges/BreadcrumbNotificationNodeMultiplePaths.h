#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/shared/badges/NotificationPathSet.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"
#include "ui/navigation/TabNavigation.h"

namespace VORN::Tarnox {

class FTUEPopupItem;
class NotificationIndicatorWidget;

/// A badge that adds up the notifications of several paths, a notification found under two of them counting twice.
class BreadcrumbNotificationNodeMultiplePaths final : public Component {
public:
    bool CheckForNotifications();
    /// Empty for a set without a path.
    std::vector<Shared<InGameNotificationInstance>> GetNotifications(const NotificationPathSet& nodePath) const;
    void ShowNotificationBadge(int count);
    void HandleNotificationsChange() { CheckForNotifications(); }

    Shared<InGameNotificationInstance> DisplayedNotificationInstance; ///< Null while it shows nothing.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<Shared<FTUEPopupItem>> _ftuePopupItems;
    Ref<NotificationIndicatorWidget> _indicator;
    std::vector<NotificationPathSet> _nodePaths;
    UINotificationType _forceType = UINotificationType::None;
    bool _checkOnStart = false;
};

} // namespace VORN::Tarnox
