#pragma once

#include "engine/scene/Component.h"
#include "meta/shared/badges/NotificationVisuals.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"

#include <vector>

namespace VORN::Tarnox {

/// The badge itself: shows the look of one kind, with its count. Its node tells it what to show.
class NotificationIndicatorWidget final : public Component {
public:
    void HideNotification();
    /// Hidden for `None`, and for a kind that it has no look for.
    void ShowNotification(UINotificationType notificationType, int notificationCount);
    void ShowNotificationVisuals(const NotificationVisuals& visuals, int notificationCount);

private:
    VORN_REFLECTED;

    void OnCreate() override;

    std::vector<Ref<SceneObject>> _commonElements; ///< Shown with every kind.
    std::vector<NotificationVisuals> _visualTypes;
    bool _hideOnCreate = false;
};

} // namespace VORN::Tarnox
