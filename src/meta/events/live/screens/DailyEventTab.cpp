/*
 * Makes the panel of today's daily event and keeps it current while the tab is open. The display
 * owns the panel made from a mapping's template, and the tab decides which event it shows.
 * Enabling the tab shows the active event and marks it as seen; after that, each Update compares
 * the event now on with the remembered id and either shows anew or moves the timer on.
 */
#include "meta/events/live/screens/DailyEventTab.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/screens/DailyEventPanel.h"
#include "meta/events/live/screens/DailyEventPanelMapping.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/text/UITimeIndicator.h"

#include <algorithm>

namespace VORN::Tarnox {

void DailyEventPanelDisplay::Show(const LiveEventInstance& event, const std::vector<DailyEventPanelMapping>& mappings,
                                  const Ref<Transform>& root, const Ref<Camera>& renderCamera,
                                  const Ref<Transform>& modelsRoot, const Ref<EventChannelTabNavigation>& navigation,
                                  const std::string& viewId) {
    // Removes the old panel before the lookup, so that an event without a mapping or template
    // leaves the root empty rather than showing the previous event.
    Destroy();
    _eventId = event.EventId;
    _eventEndTime = event.TimeSlot.EndTime;
    const auto mapping = std::ranges::find(mappings, event.EventId, &DailyEventPanelMapping::EventId);
    if (mapping == mappings.end() || !mapping->Panel)
        return;
    _eventPanel = Instantiate(mapping->Panel, root);
    // The camera and the model root must be in place before SetData, which may already show a
    // character or board through them. The timer is then set at once, without waiting for the next
    // Update.
    _eventPanel->SetRenderElements(renderCamera, modelsRoot);
    _eventPanel->SetData(event.EventId);
    UpdateTimeIndicator();
    if (navigation)
        navigation->Raise({viewId, mapping->AnalyticsName});
}

void DailyEventPanelDisplay::Destroy() {
    // Destroys the whole scene object, not just the component. Clearing the reference afterwards
    // makes a second call do nothing.
    if (_eventPanel)
        VORN::Destroy(&_eventPanel->Owner());
    _eventPanel = nullptr;
}

void DailyEventPanelDisplay::UpdateTimeIndicator() const {
    if (!_eventPanel || !_eventPanel->TimeIndicator())
        return;
    const TimeSpan left = _eventEndTime - AppCore::Time().ClientTime();
    UITimeIndicator& indicator = *_eventPanel->TimeIndicator();
    // Zero still counts as time left: with an end at 12:00:00, the timer reads 30 seconds at
    // 11:59:30 and zero at 12:00:00, and it is hidden from the first moment after that.
    indicator.Owner().SetActive(left >= TimeSpan::Zero());
    if (left >= TimeSpan::Zero())
        indicator.SetTimeSpan(left);
}

void DailyEventPanelDisplay::Cleanup() const {
    if (_eventPanel)
        _eventPanel->Cleanup();
}

void DailyEventTab::OnEnable() {
    TabbedPanel::OnEnable();
    Show();
}

void DailyEventTab::OnDisable() {
    TabbedPanel::OnDisable();
    _display.Cleanup();
}

void DailyEventTab::Show() {
    const Shared<LiveEventInstance> daily =
        AppManagers::Profiles().Current ? AppManagers::LiveEvents().GetActiveDailyEvent() : nullptr;
    // Stored even if the camera is missing and no panel can be made. Update compares against this
    // id and would otherwise call Show again on every pass.
    _eventId = daily ? daily->EventId : std::string();
    if (daily && _renderCamera) {
        if (_noEventsRoot)
            _noEventsRoot->SetActive(false);
        _display.Show(*daily, _panelMappings, _panelRoot, _renderCamera, _renderModelsRoot, _navigationToTabEvent,
                      _referenceViewConfigId.value);
        AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::NewDailyEventNotification(),
                                                              UINotificationType::Generic);
        // The profile is present here, because an event is only looked up when there is one.
        AppManagers::Profiles().Current->UISeen->SetLastSeenDailyEvent(daily->EventId);
    } else {
        _display.Destroy();
        if (_noEventsRoot)
            _noEventsRoot->SetActive(true);
    }
    // Comes after the notification is removed and the event marked as seen, so that the badge is
    // checked against the new state.
    RefreshBadge();
}

void DailyEventTab::SetNotification(Ref<BaseNotificationNode> node) {
    TabbedPanel::SetNotification(std::move(node));
    // A node handed over after Show has run would otherwise have neither its path nor a first
    // check.
    RefreshBadge();
}

void DailyEventTab::RefreshBadge() const {
    const Ref<BreadcrumbNotificationNode> badge = NotificationNode().As<BreadcrumbNotificationNode>();
    if (!badge)
        return;
    // The path goes in first, as the check that follows depends on it.
    badge->SetPath(NotificationPath);
    badge->CheckForNotifications();
}

void DailyEventTab::Update() {
    // The day turns over while the tab is open: the next day's event replaces the panel.
    const LiveEventsManager& events = AppManagers::LiveEvents();
    // Stays empty when no daily event is on, which equals the empty id that Show stores for none.
    // The no-events group is thus not rebuilt on each pass.
    std::string_view daily;
    for (const auto& [id, event] : events.GetEventsHappening()) {
        if (events.IsDailyEvent(id)) {
            daily = id;
            break;
        }
    }
    // One comparison covers an event that starts, ends or gives way to another. Show sets the
    // timer of a new panel itself, so nothing is left to do after it.
    if (daily != _eventId)
        return Show();
    _display.UpdateTimeIndicator();
}
VORN_REFLECT(DailyEventTab, TabbedPanel) {
    FIELDS(_panelMappings, _panelRoot, _noEventsRoot, _referenceViewConfigId, _navigationToTabEvent, _renderCamera,
           _renderModelsRoot);
}

} // namespace VORN::Tarnox
