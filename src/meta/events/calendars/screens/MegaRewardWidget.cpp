/*
 * Shows the calendar's big reward as locked, ready to claim or claimed, and claims it on a click.
 * SetData stores the calendar instance and calls Refresh, which copies the status from the
 * instance and sets groups, texts, colours and stars from it. When a regular day is claimed, the
 * calendar manager's event refreshes the widget first and moves the counter separately, so that
 * the new number can arrive with an animation. A click on a reward that is not ready opens a
 * tooltip instead.
 */
#include "meta/events/calendars/screens/MegaRewardWidget.h"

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
using CalendarScreenParts::SetActive;
using CalendarScreenParts::ShowTooltip;
using CalendarScreenParts::Texts;

} // namespace

// Both subscriptions are keyed by this widget and are undone in OnDestroy. A new one added here
// needs its removal there.
void MegaRewardWidget::OnCreate() {
    AppManagers::Calendars().OnRegularRewardClaimed.Add(this, &MegaRewardWidget::HandleRegularRewardClaimed);
    if (_button)
        _button->OnClick.Add(this, &MegaRewardWidget::HandleClick);
}

// The calendar manager's event is not owned by this widget, so its handler has to go before the
// widget does. An open tooltip is closed as well, since its id is known only here.
void MegaRewardWidget::OnDestroy() {
    AppManagers::Calendars().OnRegularRewardClaimed.RemoveAll(this);
    if (_button)
        _button->OnClick.RemoveAll(this);
    HideTooltip();
}

// Also runs when no tooltip was shown yet, with the id still at INT_MIN.
void MegaRewardWidget::HideTooltip() {
    HideTooltipInstance(_tooltipInstanceId);
}

// A null instance clears the reward too, but Refresh then returns at once, so the scene keeps its
// previous look.
void MegaRewardWidget::SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init) {
    _instance = std::move(instance);
    _reward = _instance ? _instance->MegaReward : nullptr;
    // The parameter is the base schema type. One that is not a calendar schema is ignored, and the
    // colours of an earlier call stay in use.
    if (const auto calendar = schema.As<CalendarWidgetColorSchema>())
        _schema = calendar;
    Refresh(init);
}

std::string MegaRewardWidget::RewardName() const {
    return _instance ? AppManagers::Calendars().GetMegaRewardNameLocalized(*_instance) : std::string{};
}

// Needs a non-null instance for the locked case, which Refresh checks before it calls this.
std::string MegaRewardWidget::ButtonText() const {
    switch (_status) {
    case CalendarRewardStatus::Locked:
        // The threshold goes in twice: first as the count that picks the plural form, then as a
        // value to print in the text, followed by the reward's name.
        return Texts().FormatPlural(MegaRewardLockedKey, _instance->TotalClaimsToUnlockMegaReward,
                                    _instance->TotalClaimsToUnlockMegaReward, RewardName());
    case CalendarRewardStatus::Unclaimed: return Texts().GetString(MegaRewardCollectKey);
    default: return Texts().FormatString(MegaRewardOwnedKey, RewardName());
    }
}

void MegaRewardWidget::UpdateCounter() {
    if (!_counterText || !_instance)
        return;
    const int threshold = _instance->TotalClaimsToUnlockMegaReward;
    // Claims beyond the threshold are capped. With a threshold of 20 and the default format, 7
    // claims show "7/20" and 23 claims show "20/20".
    _counterText->SetText(
        Format(_counterFormat, std::min(_instance->TotalRegularRewardsClaimed(), threshold), threshold));
}

// With init false, the counter and the reward's own view are left alone.
// HandleRegularRewardClaimed relies on this: the old count stays visible until its animation calls
// for the new one.
void MegaRewardWidget::Refresh(bool init) {
    if (!_instance)
        return;
    _status = _instance->MegaRewardStatus;
    const bool claimed = _status == CalendarRewardStatus::Claimed;
    SetActive(_defaultGroup, !claimed);
    SetActive(_claimedGroup, claimed);
    SetActive(_counterBackground, !claimed);
    if (_counterText)
        _counterText->Owner().SetActive(!claimed);
    if (!claimed) {
        if (_notClaimedText)
            _notClaimedText->SetText(ButtonText());
        if (init)
            UpdateCounter();
    } else if (_claimedText) {
        _claimedText->SetText(Texts().FormatString(MegaRewardOwnedKey, RewardName()));
    }
    if (_schema && _colorReceiver) {
        const auto states = AsStates(_schema->MegaReward);
        _colorReceiver->ApplyStateColorData(states, CalendarManager::GetMegaRewardSkinStateFromStatus(_status));
    }
    // The stars mark only the state in which a click claims the reward; locked and claimed both
    // hide them.
    SetActive(_stars, _status == CalendarRewardStatus::Unclaimed);
    if (init && _reward && _rewardWidget)
        _rewardWidget->SetData(*_reward);
}

// The refresh comes first because this claim may have unlocked the reward, which changes the
// label, colours and stars.
void MegaRewardWidget::HandleRegularRewardClaimed() {
    Refresh(false);
    // Past the threshold the capped number no longer moves, so there is nothing to animate. With a
    // threshold of 20, the 20th claim still bounces (20 < 20 is false), while the 21st only
    // rewrites "20/20".
    if (!_instance || _instance->TotalClaimsToUnlockMegaReward < _instance->TotalRegularRewardsClaimed()) {
        UpdateCounter();
        return;
    }
    // Punches the counter and changes its number in the same step, so the bounce falls on the new
    // value.
    const auto bounce = [this] {
        if (_counterText)
            Tween::PunchScale(_counterText->GetTransform(), Vec3(_bounceAmount), _bounceTime, 1, 0.7f);
        UpdateCounter();
    };
    // Without a page animation there is nothing to wait for, so the counter bounces right away.
    if (!_pageAnimation)
        return bounce();
    // Starts from the beginning again, as an earlier claim may have left the animation partly or
    // fully played.
    _pageAnimation->Rewind();
    _pageAnimation->Play({}, Delegate<>(bounce));
}

void MegaRewardWidget::HandleClick() {
    if (!_instance)
        return;
    // Reads the status from the instance rather than from _status, which is only as fresh as the
    // last Refresh.
    if (_instance->MegaRewardStatus == CalendarRewardStatus::Unclaimed) {
        AppManagers::Calendars().ClaimMegaReward(*_instance);
        // Copies the status again after the claim. The counter and reward view need no rebuild for
        // it.
        Refresh(false);
        return;
    }
    std::string text = _instance->MegaRewardStatus == CalendarRewardStatus::Claimed
                           ? Texts().GetString(MegaRewardTooltipOwnedKey)
                           : Texts().FormatPlural(MegaRewardTooltipLockedKey, _instance->TotalClaimsToUnlockMegaReward,
                                                  _instance->TotalClaimsToUnlockMegaReward, RewardName());
    // The old tooltip has to be hidden before its id is overwritten, or nothing here could close
    // it any more.
    HideTooltip();
    // Without an anchor, the tooltip points at the widget itself.
    _tooltipInstanceId =
        ShowTooltip(_tooltipAnchor ? _tooltipAnchor.Get() : &GetTransform(), _tooltipContainer.Get(), std::move(text));
}

// Lists the scene references and tuning values. The reward, status, instance, schema and tooltip
// id are left out, as they are set at run time.
VORN_REFLECT(MegaRewardWidget, Component) {
    FIELDS(_button, _tooltipAnchor, _tooltipContainer, _rewardWidget, _rewardItemRoot, _claimedText, _notClaimedText,
           _defaultGroup, _claimedGroup, _counterBackground, _counterText, _counterFormat, _pageAnimation,
           _bounceAmount, _bounceTime, _colorReceiver, _stars);
    METHODS(HandleClick);
}

} // namespace VORN::Tarnox
