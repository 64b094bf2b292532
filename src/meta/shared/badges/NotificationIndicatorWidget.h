#pragma once

#include "engine/scene/Component.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"

#include <string>
#include <vector>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// The look of one kind of badge.
struct NotificationVisuals {
    UINotificationType Type = UINotificationType::None;
    Ref<SceneObject> VisualRoot;
    Ref<TextLabel> ParameterText;      ///< The count; may be unset.
    std::string ParameterDefaultValue; ///< What the label says for a count below 2.
};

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
