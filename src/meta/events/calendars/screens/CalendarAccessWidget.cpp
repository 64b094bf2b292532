/*
 * Keeps the entry button to the running calendar in step with CalendarManager and opens the
 * calendar popup on a click. OnCreate hooks UpdateState to three of the manager's events and
 * OnDestroy takes the same handlers off. UpdateState asks the manager for the active calendar on
 * each call and repaints from the answer; HandleOpenPopup asks once more and hands the result to
 * the popup as its payload.
 */
#include "meta/events/calendars/screens/CalendarAccessWidget.h"

#include "ui/text/RichTextLocalized.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Tween.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/calendars/CalendarStateInfo.h"
#include "meta/events/calendars/screens/CalendarScreenParts.h"
#include "meta/events/calendars/screens/ClaimMissedRewardStateInfo.h"
#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/BreadcrumbNotificationNodeMultiplePaths.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/LootTableData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/UIColorSchemaProvider.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

using CalendarScreenParts::SetActive;

constexpr const char* CalendarPopupView = "ui_calendar_popup_view";

} // namespace

void CalendarAccessWidget::OnCreate() {
    SetActive(_content, false);
    CalendarManager& calendars = AppManagers::Calendars();
    calendars.OnRegularRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    calendars.OnMegaRewardClaimed.Add(this, &CalendarAccessWidget::UpdateState);
    // Raised after each pass over the game data and after a merge of the calendars.
    calendars.OnCalendarUpdate.Add(this, &CalendarAccessWidget::UpdateState);
    if (_button)
        _button->OnClick.Add(this, &CalendarAccessWidget::HandleOpenPopup);
    // The events report changes alone, so the state that holds at creation has to be read once
    // here.
    UpdateState();
}

void CalendarAccessWidget::OnDestroy() {
    // Mirrors OnCreate: the handlers were added with this widget as their owner, so each one has
    // to go before the widget does.
    CalendarManager& calendars = AppManagers::Calendars();
    calendars.OnRegularRewardClaimed.RemoveAll(this);
    calendars.OnMegaRewardClaimed.RemoveAll(this);
    calendars.OnCalendarUpdate.RemoveAll(this);
    if (_button)
        _button->OnClick.RemoveAll(this);
}

void CalendarAccessWidget::UpdateState() {
    // Fetched afresh on each call, since the event may mean that another calendar runs now or none
    // at all. With none, the content is hidden and the steps below, which read the instance, are
    // skipped.
    _instance = AppManagers::Calendars().GetActiveCalendar();
    SetActive(_content, _instance != nullptr);
    if (!_instance)
        return;
    if (_iconLoader)
        _iconLoader->Request(_instance->UIData ? _instance->UIData->AccesPointIcon : std::string{}, _defaultIcon);
    if (_title) {
        const std::string key = _instance->UIData ? _instance->UIData->DailyGiftTitleKey : std::string{};
        // A calendar without UIData counts as one without a title: the key is empty and the
        // label's object is switched off.
        _title->Owner().SetActive(!key.empty());
        if (!key.empty())
            _title->SetKey(key);
    }
    // Gold stands for a mega reward that can be collected now; Locked and Claimed both give the
    // default background.
    const bool gold = _instance->MegaRewardStatus == CalendarRewardStatus::Unclaimed;
    SetActive(_goldBackground, gold);
    SetActive(_defaultBackground, !gold);
    if (_notificationBadge)
        _notificationBadge->CheckForNotifications();
}

void CalendarAccessWidget::HandleOpenPopup() {
    // Asks the manager again instead of using _instance, which dates from the last event and may
    // have ended since.
    const Shared<CalendarInstanceData> active = AppManagers::Calendars().GetActiveCalendar();
    if (!active)
        return;
    auto info = New<CalendarStateInfo>();
    // CalendarPopupSlice::PrepareShow reads the instance from this payload.
    info->InstanceData = active;
    UIManager::Navigation().QueueNavigation(CalendarPopupView, info);
}

VORN_REFLECT(CalendarAccessWidget, Component) {
    FIELDS(_tooltipAnchor, _notificationBadge, _iconLoader, _defaultIcon, _defaultBackground, _goldBackground, _button,
           _content, _title);
    METHODS(UpdateState, HandleOpenPopup);
}

} // namespace VORN::Tarnox
