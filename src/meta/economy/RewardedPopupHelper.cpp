/*
 * Queues the view named in a popup's data, handing it the popup and the ID of the view then
 * current, and logs the display only if a view was queued. `TryShowRewardedPopup` rejects null and
 * joins both steps; `ShowPopup` called directly needs non-null data and logs nothing.
 */
#include "meta/economy/RewardedPopupHelper.h"

#include "meta/economy/RewardedPopupStateInfo.h"
#include "records/AppManagers.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/PopupDisplayedEvent.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

namespace {

// An empty string stands for no current view, in the state info and the event alike.
std::string CurrentViewId() {
    NavigationManager& navigation = UIManager::Navigation();
    return navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string();
}

} // namespace

bool RewardedPopupHelper::TryShowRewardedPopup(const Shared<RewardedPopupData>& popup) {
    if (!popup || !ShowPopup(popup))
        return false;
    SendAnalyticsEvent(popup->ID);
    return true;
}

bool RewardedPopupHelper::ShowPopup(const Shared<RewardedPopupData>& data) {
    if (data->ViewId.empty())
        return false;
    const auto info = New<RewardedPopupStateInfo>();
    info->RewardedPopupData = data;
    info->ParentViewConfig = CurrentViewId();
    UIManager::Navigation().QueueNavigation(data->ViewId, info);
    return true;
}

void RewardedPopupHelper::SendAnalyticsEvent(std::string_view popupID) {
    PopupDisplayedEvent event;
    AppManagers::Analytics().LogEvent(event.Configure(popupID, CurrentViewId()));
}

} // namespace VORN::Tarnox
