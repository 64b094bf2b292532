#pragma once

#include "core/DateTime.h"
#include "meta/events/live/screens/DailyEventPanelMapping.h"
#include "ui/navigation/EventChannelTabNavigation.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"
#include <string>
#include <vector>

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class DailyEventPanel;
struct LiveEventInstance;

/// What the tab and the popup share: the panel of today's event, made from its mapping under a root.
class DailyEventPanelDisplay {
public:
    /// Destroys the panel shown before. An event without a mapping shows nothing; one that the tab navigation channel
    /// is given (it may be null) is reported under the mapping's name and that view.
    void Show(const LiveEventInstance& event, const std::vector<DailyEventPanelMapping>& mappings,
              const Ref<Transform>& root, const Ref<Camera>& renderCamera, const Ref<Transform>& modelsRoot,
              const Ref<EventChannelTabNavigation>& navigation, const std::string& viewId);
    void Destroy();
    /// Counts the panel's time down; a time past shows no timer.
    void UpdateTimeIndicator() const;
    void Cleanup() const;

    const Ref<DailyEventPanel>& Panel() const { return _eventPanel; }
    const std::string& EventId() const { return _eventId; }

private:
    DateTime _eventEndTime;
    std::string _eventId;
    Ref<DailyEventPanel> _eventPanel;
};

/// The hunts screen's tab of today's daily event: its panel, or the no-events group while none is on. Opening it marks
/// the event seen, which takes its badge down.
class DailyEventTab final : public TabbedPanel {
public:
    static constexpr const char* NotificationPath = "hunts.newDailyEvent";

    void SetNotification(Ref<BaseNotificationNode> node) override;
    /// Shows the event on now, or none.
    void Show();
    /// Null while none is shown.
    const Ref<DailyEventPanel>& EventPanel() const { return _display.Panel(); }

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RefreshBadge() const;

    std::vector<DailyEventPanelMapping> _panelMappings;
    Ref<Transform> _panelRoot;
    Ref<SceneObject> _noEventsRoot;
    ViewConfigId _referenceViewConfigId;
    Ref<EventChannelTabNavigation> _navigationToTabEvent; ///< May be unset.
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    DailyEventPanelDisplay _display;
    std::string _eventId; ///< The daily event on when the tab last looked; empty for none.
};

} // namespace VORN::Tarnox
