#pragma once

#include "ui/widgets/ConditionalHighlightButton.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

class AbstractNavigation;
class BreadcrumbNotificationNode;
class BreadcrumbNotificationNodeMultiplePaths;
class InGameNotificationsManager;

/// A button that takes its highlighted look while its badge shows, and checks again whenever the notifications change.
class NotificationHighlightButton : public ConditionalHighlightButton {
protected:
    void OnAwake() override;
    void OnDestroy() override;
    bool IsHighlightCondition() override;

private:
    VORN_REFLECTED;

    Ref<BreadcrumbNotificationNode> _notificationNode;
    Ref<BreadcrumbNotificationNodeMultiplePaths> _notificationNodeMultiPath;
    bool _includeSeen = true; ///< Kept for the screens' data; the nodes decide.
    InGameNotificationsManager* _manager = nullptr;
};

} // namespace VORN::Tarnox
