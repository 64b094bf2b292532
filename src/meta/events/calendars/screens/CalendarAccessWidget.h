#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "ui/navigation/Slice.h"
#include "ui/schemas/UIElementColorReceiver.h"

#include <climits>
#include <string>

namespace VORN::Tarnox {

class BreadcrumbNotificationNodeMultiplePaths;
class ImageLoader;
class RichTextLocalized;
class VORNButton;

/// The home screen's way into the active calendar: shown only while one runs, gold while its mega reward waits.
class CalendarAccessWidget final : public Component {
public:
    void UpdateState();
    void HandleOpenPopup();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Transform> _tooltipAnchor;
    Ref<BreadcrumbNotificationNodeMultiplePaths> _notificationBadge;
    Ref<ImageLoader> _iconLoader;
    Shared<Sprite> _defaultIcon;
    Ref<SceneObject> _defaultBackground;
    Ref<SceneObject> _goldBackground;
    Ref<VORNButton> _button;
    Ref<SceneObject> _content;     ///< Hidden while no calendar runs; the widget itself stays awake to listen.
    Ref<RichTextLocalized> _title; ///< The calendar's daily-gift title, under the button; hidden when it names none.

    Shared<CalendarInstanceData> _instance;
};

} // namespace VORN::Tarnox
