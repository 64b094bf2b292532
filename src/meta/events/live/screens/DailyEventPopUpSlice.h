#pragma once

#include <string>
#include <vector>

#include "meta/events/live/screens/DailyEventPanelMapping.h"
#include "meta/events/live/screens/DailyEventTab.h"
#include "ui/navigation/EventChannelTabNavigation.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class DailyEventPanel;

/// The popup of today's daily event, "ui_daily_event_popup_view", opened only while one is on. Seeing it does not mark
/// the event seen; the tab does.
class DailyEventPopUpSlice final : public Slice {
public:
    static constexpr const char* ViewId = "ui_daily_event_popup_view";

    void PrepareShow() override;
    void PrepareHide() override;
    /// Null while none is shown.
    const Ref<DailyEventPanel>& EventPanel() const { return _display.Panel(); }

private:
    VORN_REFLECTED;

    void Update() override;

    std::vector<DailyEventPanelMapping> _panelMappings;
    Ref<Transform> _panelRoot;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    Ref<EventChannelTabNavigation> _navigationToTabEvent; ///< May be unset.
    DailyEventPanelDisplay _display;
};

} // namespace VORN::Tarnox
