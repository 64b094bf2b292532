/*
 * Switches scene objects on and off so that at most one kind's look is asked for at a time.
 * ShowNotification hides everything, looks up the kind, and leaves the switching on to
 * ShowNotificationVisuals. An unset element or root is skipped.
 */
#include "meta/shared/badges/NotificationIndicatorWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/shared/badges/NotificationVisuals.h"

namespace VORN::Tarnox {

void NotificationIndicatorWidget::OnCreate() {
    if (_hideOnCreate)
        HideNotification();
}

void NotificationIndicatorWidget::HideNotification() {
    for (const Ref<SceneObject>& element : _commonElements)
        if (element)
            element->SetActive(false);
    for (const NotificationVisuals& visuals : _visualTypes)
        if (visuals.VisualRoot)
            visuals.VisualRoot->SetActive(false);
}

void NotificationIndicatorWidget::ShowNotification(UINotificationType notificationType, int notificationCount) {
    // Hiding first clears the former kind's look, and leaves the badge hidden on both early ways
    // out.
    HideNotification();
    if (notificationType == UINotificationType::None)
        return;
    for (const NotificationVisuals& visuals : _visualTypes)
        if (visuals.Type == notificationType) {
            // The first entry of a kind wins; later ones of the same kind are not reached.
            ShowNotificationVisuals(visuals, notificationCount);
            return;
        }
}

// Hides nothing itself, so a direct caller must hide another kind's look first.
void NotificationIndicatorWidget::ShowNotificationVisuals(const NotificationVisuals& visuals, int notificationCount) {
    for (const Ref<SceneObject>& element : _commonElements)
        if (element)
            element->SetActive(true);
    if (visuals.VisualRoot)
        visuals.VisualRoot->SetActive(true);
    if (visuals.ParameterText)
        visuals.ParameterText->SetText(notificationCount < 2 ? visuals.ParameterDefaultValue
                                                             : std::to_string(notificationCount));
}
VORN_REFLECT(NotificationIndicatorWidget, Component) {
    FIELDS(_commonElements, _visualTypes, _hideOnCreate);
    METHOD(HideNotification);
}

} // namespace VORN::Tarnox
