/*
 * Runs the calendar popup from show to hide. PrepareShow takes the calendar from the payload,
 * subscribes to the manager's events and calls Refresh(true); each later event calls
 * Refresh(false), which repaints the header, days, mega reward and colours. Update drives two
 * timers on real time: the delay before the completed state and a check for the calendar's end.
 * PrepareHide undoes the subscriptions, also those of the day widgets, which get theirs back
 * through SetData on the next show.
 */
#include "meta/events/calendars/screens/CalendarPopupSlice.h"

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
#include "ui/schemas/CalendarWidgetColorSchema.h"
#include "ui/schemas/UIColorSchemaProvider.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

using CalendarScreenParts::Now;
using CalendarScreenParts::SetActive;
using CalendarScreenParts::Texts;
using CalendarScreenParts::UiLog;

} // namespace

void CalendarPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // A show whose payload carries no calendar keeps the one from the show before. If there has
    // never been one, nothing below is hooked up and Update stays idle.
    if (const auto info = Payload<CalendarStateInfo>(); info && info->InstanceData)
        _instance = info->InstanceData;
    if (!_instance)
        return;
    _deactivationDate = _instance->DeactivationDate();
    _expirationTimer = 0;
    if (_closeButton)
        _closeButton->OnClick.Add(this, [] { UIManager::Navigation().GoBack(); });
    // The flag keeps a second PrepareShow without a PrepareHide in between from adding the
    // handlers twice, which would refresh the popup twice per event.
    if (!_subscribed) {
        CalendarManager& calendars = AppManagers::Calendars();
        calendars.OnMegaRewardClaimed.Add(this, &CalendarPopupSlice::HandleRewardClaimed);
        calendars.OnRegularRewardClaimed.Add(this, &CalendarPopupSlice::HandleRewardClaimed);
        // As the days move, when the clock does.
        calendars.OnCalendarUpdate.Add(this, &CalendarPopupSlice::HandleRewardClaimed);
        _subscribed = true;
    }
    Refresh(true);
}

void CalendarPopupSlice::PrepareHide() {
    Slice::PrepareHide();
    if (_closeButton)
        _closeButton->OnClick.RemoveAll(this);
    if (std::exchange(_subscribed, false)) {
        CalendarManager& calendars = AppManagers::Calendars();
        calendars.OnMegaRewardClaimed.RemoveAll(this);
        calendars.OnRegularRewardClaimed.RemoveAll(this);
        calendars.OnCalendarUpdate.RemoveAll(this);
    }
    // Dismiss goes further than hiding the tooltip: it also takes off the day's click and claim
    // handlers, so a hidden popup's days no longer react.
    for (const auto& day : _days)
        if (day)
            day->Dismiss();
    if (_megaReward)
        _megaReward->HideTooltip();
    _completedTimer = -1;
}

void CalendarPopupSlice::Refresh(bool init) {
    if (!_instance)
        return;
    const Shared<CalendarUI>& ui = _instance->UIData;
    if (_topImageLoader)
        _topImageLoader->Request(ui ? ui->HeaderImage : std::string{}, nullptr);
    if (_headerText && ui)
        _headerText->SetText(Texts().GetString(ui->HeaderTitleKey));
    if (_bodyText && ui)
        _bodyText->SetText(Texts().GetString(ui->SubtitleKey));
    // The flag is set before the lookup, so the lookup runs once even if it finds nothing; _schema
    // then stays null and the colours are left alone.
    if (!_schemaResolved) {
        _schemaResolved = true;
        const std::string id = ui ? ui->ColorSchemaId : std::string{};
        if (!id.empty() && UIManager::Instance() && UIManager::Instance()->Schemas)
            _schema = UIManager::Instance()
                          ->Schemas->Get(id, TypeOf<CalendarWidgetColorSchema>())
                          .As<CalendarWidgetColorSchema>();
    }
    // Has to follow the schema lookup, as Populate passes _schema on to each day.
    Populate();
    if (_megaReward) {
        _megaReward->Owner().SetActive(_instance->MegaReward != nullptr);
        if (_instance->MegaReward)
            _megaReward->SetData(_instance, _schema, init);
    }
    // Each refresh of a completed calendar starts the delay anew: an event that comes 1 second in
    // puts the remaining 1.5 seconds back to 2.5. An overlay that already shows is left on.
    if (_instance->IsCompleted()) {
        _completedTimer = CompletedStateDelay;
    } else {
        _completedTimer = -1;
        SetActive(_completedRoot, false);
    }
    ApplySchema();
}

void CalendarPopupSlice::Populate() {
    // The day widgets are built once. Later calls give each widget its own day again, which
    // repaints it and restores the handlers that Dismiss removed.
    if (!_days.empty() || !_dayTemplate || !_gridRoot) {
        for (const auto& day : _days)
            if (day)
                day->SetData(day->Day(), _instance, _schema, day->IsLeftmost(), day->IsRightmost());
        return;
    }
    _dayTemplate->Owner().SetActive(false);
    // At least 1, since the column is found with a modulo and a zero would divide by zero.
    const int columns = std::max(1, _gridColumns);
    const auto& states = _instance->DailyRewardStates;
    for (int i = 0; i < std::ssize(states); ++i) {
        const Ref<DailyRewardWidget> day = Instantiate(_dayTemplate.Get(), _gridRoot.Get());
        day->SetName(Format("Day{0}", i + 1));
        day->Owner().SetActive(true);
        // With 4 columns, days 0 and 4 are leftmost and days 3 and 7 rightmost.
        day->SetData(states[i], _instance, _schema, i % columns == 0, i % columns == columns - 1);
        _days.push_back(day);
    }
}

void CalendarPopupSlice::ApplySchema() {
    if (!_schema)
        return;
    if (!_colorSchemaReceiver) {
        UiLog().Warning(
            " Missing reference for the ColorSchemaReceiver. Please, check the widget and fix the null ref in "
            "case you want to apply color schemas!");
        return;
    }
    _colorSchemaReceiver->ApplySchemaObject(_schema);
}

void CalendarPopupSlice::ShowCompletedState() {
    if (_megaReward)
        _megaReward->HideTooltip();
    for (const auto& day : _days)
        if (day)
            day->HideTooltip();
    SetActive(_completedRoot, true);
}

void CalendarPopupSlice::Update() {
    if (!_instance)
        return;
    const float delta = Time::UnscaledDeltaTime();
    // Zero or more means the countdown runs. The step that takes it below 0 shows the completed
    // state, and the negative value then keeps this branch shut, so it happens once per countdown.
    if (_completedTimer >= 0) {
        _completedTimer -= delta;
        if (_completedTimer < 0)
            ShowCompletedState();
    }
    _expirationTimer += delta;
    if (_expirationTimer < 1)
        return;
    _expirationTimer = 0;
    // Compared about once a second, not each frame, against the date that PrepareShow stored.
    if (Now() >= _deactivationDate)
        UIManager::Navigation().GoBack();
}

VORN_REFLECT(CalendarPopupSlice, Slice) {
    FIELDS(_closeButton, _topImageLoader, _headerText, _bodyText, _dayTemplate, _megaReward, _gridRoot, _gridColumns,
           _completedRoot, _colorSchemaReceiver);
}

} // namespace VORN::Tarnox
