#pragma once

#include "engine/scene/Component.h"
#include "meta/events/calendars/screens/DailyRewardWidget.h"
#include "meta/events/calendars/screens/MegaRewardWidget.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "ui/navigation/Slice.h"
#include "ui/schemas/UIElementColorReceiver.h"

#include <climits>
#include <string>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
class VORNButton;
struct CalendarWidgetColorSchema;

/// "ui_calendar_popup_view": the days of a calendar, its mega reward and, once all is claimed, the completed state.
/// It closes itself once the calendar's deactivation time has passed.
class CalendarPopupSlice final : public Slice {
public:
    static constexpr float CompletedStateDelay = 2.5f; ///< Seconds of real time.

    void PrepareShow() override;
    void PrepareHide() override;
    void Refresh(bool init);
    const std::vector<Ref<DailyRewardWidget>>& Days() const { return _days; }
    const Shared<CalendarInstanceData>& Instance() const { return _instance; }

private:
    VORN_REFLECTED;

    void Update() override;
    void Populate();
    void HandleRewardClaimed() { Refresh(false); }
    void ApplySchema();
    void ShowCompletedState();

    Ref<VORNButton> _closeButton;
    Ref<ImageLoader> _topImageLoader;
    Ref<TextLabel> _headerText;
    Ref<TextLabel> _bodyText;
    Ref<DailyRewardWidget> _dayTemplate;
    Ref<MegaRewardWidget> _megaReward;
    Ref<Transform> _gridRoot;
    int _gridColumns = 4; ///< Of the day grid, 1 or more; the first and last column's tooltips lean inwards.
    Ref<SceneObject> _completedRoot;
    Ref<UIElementColorReceiver> _colorSchemaReceiver;

    Shared<CalendarInstanceData> _instance;
    std::vector<Ref<DailyRewardWidget>> _days;
    Shared<CalendarWidgetColorSchema> _schema;
    bool _schemaResolved = false;
    float _expirationTimer = 0;
    float _completedTimer = -1; ///< Counts down to the completed state; below 0 while none is due.
    DateTime _deactivationDate;
    bool _subscribed = false;
};

} // namespace VORN::Tarnox
