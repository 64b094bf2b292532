/*
 * Hooks the button's click to its navigation at start, after the base button's own start; with no
 * navigation set, the click gets no handler.
 */
#include "meta/shared/badges/BottomButtonMainMenuWidget.h"

#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "ui/navigation/AbstractNavigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {

void BottomButtonMainMenuWidget::Start() {
    NotificationHighlightButton::Start();
    // The capture copies the reference now, so changing `_navigation` later does not redirect the
    // click.
    if (_navigation)
        OnClick.Add(this, [navigation = _navigation] {
            if (navigation)
                navigation->ExecuteNavigation();
        });
}
VORN_REFLECT(BottomButtonMainMenuWidget, NotificationHighlightButton) {
    FIELD(_navigation);
}

} // namespace VORN::Tarnox
