/*
 * Draws one calendar day and turns a tap on it into a claim, a late-claim popup or a tooltip.
 * SetData stores the day, filters its rewards and subscribes if needed, then Refresh rebuilds
 * skin, image, text and effects from the day's status. Refresh also runs whenever the calendar
 * manager reports a regular reward claimed, so every change of look goes through the same four
 * steps. Dismiss undoes the subscriptions and may be called before the widget is destroyed.
 */
#include "meta/events/calendars/screens/DailyRewardWidget.h"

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

using CalendarScreenParts::AsStates;
using CalendarScreenParts::HideTooltipInstance;
using CalendarScreenParts::Now;
using CalendarScreenParts::SetActive;
using CalendarScreenParts::ShowTooltip;
using CalendarScreenParts::Texts;

constexpr const char* ClaimMissedRewardView = "ui_claim_calendar_reward_view";

} // namespace

void DailyRewardWidget::OnCreate() {
    SetActive(_stars, false);
    // SetData may get here before the engine's own OnCreate call; the flag keeps the handlers from
    // being added twice, which would claim or open the popup twice per tap.
    if (!_subscribed) {
        AppManagers::Calendars().OnRegularRewardClaimed.Add(this, &DailyRewardWidget::Refresh);
        if (_button)
            _button->OnClick.Add(this, &DailyRewardWidget::HandleClick);
        _subscribed = true;
    }
}

void DailyRewardWidget::Dismiss() {
    // Reads and clears the flag in one step, so a second call, such as the one from OnDestroy
    // after an explicit Dismiss, does nothing.
    if (!std::exchange(_subscribed, false))
        return;
    AppManagers::Calendars().OnRegularRewardClaimed.RemoveAll(this);
    if (_button)
        _button->OnClick.RemoveAll(this);
    HideTooltip();
}

void DailyRewardWidget::HideTooltip() {
    HideTooltipInstance(_tooltipInstanceId);
}

void DailyRewardWidget::SetData(Shared<CalendarRewardStateData> day, Shared<CalendarInstanceData> instance,
                                Shared<CalendarWidgetColorSchema> schema, bool leftmost, bool rightmost) {
    _day = std::move(day);
    _instance = std::move(instance);
    _schema = std::move(schema);
    _leftmost = leftmost;
    _rightmost = rightmost;
    // Filtered once here and kept: the image, and the rewards passed to the late-claim popup, both
    // use this list and not the day's raw one. A null day gives an empty list.
    _validRewards = _day ? CalendarManager::GetValidRewards(_day->Rewards) : RewardList{};
    // Listens again if the widget was dismissed earlier and is now reused for another day.
    if (!_subscribed)
        OnCreate();
    Refresh();
}

bool DailyRewardWidget::IsTodaysGift() const {
    return _day && _day->IsDailyGift(Now());
}

void DailyRewardWidget::Refresh() {
    // The refresh steps below use the day and DayLabel uses the instance without checking, so this
    // guard protects them all; a claim event can arrive before SetData has run.
    if (!_instance || !_day)
        return;
    RefreshSkin();
    RefreshImage();
    RefreshText();
    RefreshEffects();
}

void DailyRewardWidget::RefreshSkin() {
    const CalendarRewardStatus status = _day->Status;
    // The groups are not exclusive: a locked day shows both the default and the locked group, an
    // unclaimed one only the default, a claimed one only the claimed group.
    SetActive(_defaultGroup, status != CalendarRewardStatus::Claimed);
    SetActive(_claimedGroup, status == CalendarRewardStatus::Claimed);
    SetActive(_lockedGroup, status == CalendarRewardStatus::Locked);
    if (_schema && _colorReceiver) {
        const auto states = AsStates(_schema->RegularReward);
        _colorReceiver->ApplyStateColorData(states, CalendarManager::GetSkinStateFromStatus(status, IsTodaysGift()));
    }
}

void DailyRewardWidget::RefreshImage() {
    // Everything is switched off first, because a refresh may follow a change of status. Otherwise
    // a day with two rewards that goes from unclaimed to claimed would show both of its images at
    // once.
    for (const auto& object : {_staticImageRoot, _lockedImage, _specialLockedImage, _severalRewardsUnclaimedImage,
                               _severalRewardsClaimedImage, _rewardItemRoot})
        SetActive(object, false);
    if (_rewardWidget)
        _rewardWidget->Owner().SetActive(false);
    const CalendarRewardStatus status = _day->Status;
    const bool open = status == CalendarRewardStatus::Unclaimed || status == CalendarRewardStatus::Claimed;
    // Several rewards share one static picture, a single one is drawn by the reward widget, and a
    // locked day hides its contents however many it has. An open day with no valid rewards shows
    // no image.
    if (open && _validRewards.size() > 1) {
        SetActive(_staticImageRoot, true);
        SetActive(status == CalendarRewardStatus::Claimed ? _severalRewardsClaimedImage : _severalRewardsUnclaimedImage,
                  true);
    } else if (status == CalendarRewardStatus::Locked) {
        SetActive(_staticImageRoot, true);
        SetActive(_day->IsSpecial ? _specialLockedImage : _lockedImage, true);
    } else if (open && _validRewards.size() == 1 && _rewardWidget) {
        SetActive(_rewardItemRoot, true);
        _rewardWidget->Owner().SetActive(true);
        _rewardWidget->SetData(*_validRewards.front());
    }
}

std::string DailyRewardWidget::DayLabel() const {
    if (_instance->ShowRealDate)
        return Texts().FormatDateSimplified(_day->ClaimDate);
    // The index counts from 0 while the label counts from 1, so index 0 is formatted as day 1.
    return Texts().FormatString(CalendarDayKey, _day->Index + 1);
}

void DailyRewardWidget::RefreshText() {
    // Every day but today's gift keeps its label; a missed day stands apart from the claimed ones by its colours.
    const std::string text = _day->Status == CalendarRewardStatus::Unclaimed && IsTodaysGift()
                                 ? Texts().GetString(CalendarClaimKey)
                                 : DayLabel();
    // Both labels get the same text, as the claimed and default groups swap visibility with the
    // status.
    for (const auto& label : {_dayText, _claimedDayText})
        if (label)
            label->SetText(text);
}

void DailyRewardWidget::RefreshEffects() {
    // Marks only today's gift, and the refresh after its claim turns the stars off.
    SetActive(_stars, IsTodaysGift() && _day->Status != CalendarRewardStatus::Claimed);
}

std::string DailyRewardWidget::GetTooltipText() const {
    if (!_day || !_instance)
        return {};
    switch (_day->Status) {
    case CalendarRewardStatus::Claimed: return Texts().GetString(CalendarRewardClaimedKey);
    case CalendarRewardStatus::Locked:
        return _day->IsSpecial ? Texts().GetString(CalendarRewardTooltipLockedSpecialKey)
                               : Texts().FormatString(CalendarRewardTooltipLockedKey, DayLabel());
    // An unclaimed day has no tooltip text, since a tap on it leads to a claim instead.
    default: return {};
    }
}

void DailyRewardWidget::HandleClick() {
    if (!_day || !_instance)
        return;
    if (_day->Status == CalendarRewardStatus::Unclaimed) {
        // Today's gift is claimed at once, without a popup or tooltip; an unclaimed day that is
        // not today's has to be paid for.
        if (IsTodaysGift()) {
            AppManagers::Calendars().ClaimDailyGift(*_instance, _day->Index, CalendarClaimMethod::Regular);
            return;
        }
        OpenLateClaim();
    }
    HideTooltip();
    // Edge columns use the anchor on the opposite side so the tooltip leans inwards. A day that is
    // both leftmost and rightmost, as in a one-column grid, takes the right anchor. If the side
    // anchor is not set, the central one is used, and failing that the widget's own transform.
    Transform* anchor = _leftmost ? _tooltipAnchorRight.Get() : _rightmost ? _tooltipAnchorLeft.Get() : nullptr;
    if (!anchor)
        anchor = _tooltipAnchor ? _tooltipAnchor.Get() : &GetTransform();
    // The ID is kept so that HideTooltip closes this widget's own tooltip.
    _tooltipInstanceId = ShowTooltip(anchor, _tooltipContainer.Get(), GetTooltipText());
}

void DailyRewardWidget::OpenLateClaim() {
    auto info = New<ClaimMissedRewardStateInfo>();
    info->Index = _day->Index;
    info->CalendarInstanceData = _instance;
    info->Rewards = _validRewards;
    // The prices are asked for at the moment of the tap, with the same day index the popup later
    // claims.
    info->SkipPrices = AppManagers::Calendars().GetUnclaimedRewardCost(*_instance, _day->Index);
    UIManager::Navigation().QueueNavigation(ClaimMissedRewardView, info);
}

VORN_REFLECT(DailyRewardWidget, Component) {
    FIELDS(_button, _tooltipAnchor, _tooltipAnchorLeft, _tooltipAnchorRight, _tooltipContainer, _staticImageRoot,
           _lockedImage, _specialLockedImage, _severalRewardsUnclaimedImage, _severalRewardsClaimedImage, _rewardWidget,
           _rewardItemRoot, _dayText, _claimedDayText, _defaultGroup, _claimedGroup, _lockedGroup, _stars,
           _colorReceiver);
    METHODS(HandleClick);
}

} // namespace VORN::Tarnox
