#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarModel.h"
#include "ui/navigation/Slice.h"
#include "ui/schemas/UIElementColorReceiver.h"

#include <climits>
#include <string>

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
class BreadcrumbNotificationNodeMultiplePaths;
class ImageLoader;
class ModularRewardWidget;
class PriceDisplay;
class RichTextLocalized;
class SkinnedRewardWidgetColorReceiver;
class UIAnimation;
class VORNButton;
struct CalendarWidgetColorSchema;
struct ClaimMissedRewardStateInfo;

/// Paints the calendar popup's header, body text and completed overlay from a `CalendarWidgetColorSchema`.
class CalendarWidgetColorReceiver final : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

private:
    VORN_REFLECTED;

    Ref<UIElementColorReceiver> _header;
    Ref<TextLabel> _bodyText;
    Ref<UIElementColorReceiver> _completedOverlay;
};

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
    Ref<SceneObject> _content; ///< Hidden while no calendar runs; the widget itself stays awake to listen.

    Shared<CalendarInstanceData> _instance;
};

/// One day of the calendar popup: its reward or its locked look, its day or "CLAIM", and its tooltip.
class DailyRewardWidget final : public Component {
public:
    static constexpr const char* CalendarRewardClaimedKey = "ui.common.claimed";
    static constexpr const char* CalendarRewardTooltipLockedKey = "ui.calendar.tooltip_reward_locked_date";
    static constexpr const char* CalendarRewardTooltipLockedSpecialKey = "ui.calendar.tooltip_special_reward_locked";
    static constexpr const char* CalendarDayKey = "ui.calendar.format_day";
    static constexpr const char* CalendarClaimKey = "ui.common.claimUpperCase";
    static constexpr const char* CalendarMissedKey = "ui.calendar.missed_day";

    void SetData(Shared<CalendarRewardStateData> day, Shared<CalendarInstanceData> instance,
                 Shared<CalendarWidgetColorSchema> schema, bool leftmost, bool rightmost);
    void Refresh();
    void Dismiss();
    void HideTooltip();
    void HandleClick();
    std::string GetTooltipText() const;
    bool IsLeftmost() const { return _leftmost; }
    bool IsRightmost() const { return _rightmost; }
    const Shared<CalendarRewardStateData>& Day() const { return _day; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override { Dismiss(); }
    void RefreshSkin();
    void RefreshImage();
    void RefreshText();
    void RefreshEffects();
    std::string DayLabel() const;
    bool IsTodaysGift() const;
    void OpenLateClaim();

    Ref<VORNButton> _button;
    Ref<Transform> _tooltipAnchor;
    Ref<Transform> _tooltipAnchorLeft;
    Ref<Transform> _tooltipAnchorRight;
    Ref<Transform> _tooltipContainer;
    Ref<SceneObject> _staticImageRoot;
    Ref<SceneObject> _lockedImage;
    Ref<SceneObject> _specialLockedImage;
    Ref<SceneObject> _severalRewardsUnclaimedImage;
    Ref<SceneObject> _severalRewardsClaimedImage;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<SceneObject> _rewardItemRoot;
    Ref<TextLabel> _dayText;
    Ref<TextLabel> _claimedDayText;
    Ref<SceneObject> _defaultGroup;
    Ref<SceneObject> _claimedGroup;
    Ref<SceneObject> _lockedGroup;
    Ref<SceneObject> _stars;
    Ref<SkinnedRewardWidgetColorReceiver> _colorReceiver;

    Shared<CalendarRewardStateData> _day;
    Shared<CalendarInstanceData> _instance;
    RewardList _validRewards;
    Shared<CalendarWidgetColorSchema> _schema;
    bool _leftmost = false;
    bool _rightmost = false;
    bool _subscribed = false;
    int _tooltipInstanceId = INT_MIN;
};

/// The calendar's big reward: its counter of claimed days, and its claim once enough days are claimed.
class MegaRewardWidget final : public Component {
public:
    static constexpr const char* MegaRewardTooltipLockedKey = "ui.calendar.mega_reward_locked";
    static constexpr const char* MegaRewardTooltipOwnedKey = "ui.calendar.tooltip_mega_reward_claimed";
    static constexpr const char* MegaRewardLockedKey = "ui.calendar.mega_reward_unclaimed";
    static constexpr const char* MegaRewardCollectKey = "ui.seasonHunt.claimRewardAllCaps";
    static constexpr const char* MegaRewardOwnedKey = "ui.calendar.mega_reward_claimed";

    void SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init);
    void Refresh(bool init);
    void HandleRegularRewardClaimed();
    void HandleClick();
    void HideTooltip();
    CalendarRewardStatus Status() const { return _status; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    std::string ButtonText() const;
    void UpdateCounter();
    std::string RewardName() const;

    Ref<VORNButton> _button;
    Ref<Transform> _tooltipAnchor;
    Ref<Transform> _tooltipContainer;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<SceneObject> _rewardItemRoot;
    Ref<TextLabel> _claimedText;
    Ref<TextLabel> _notClaimedText;
    Ref<SceneObject> _defaultGroup;
    Ref<SceneObject> _claimedGroup;
    Ref<SceneObject> _counterBackground;
    Ref<TextLabel> _counterText;
    std::string _counterFormat = "{0}/{1}";
    Ref<UIAnimation> _pageAnimation;
    float _bounceAmount = 0.4f; ///< The counter's punch, as a fraction of its scale in each axis.
    float _bounceTime = 0.2f;   ///< Seconds.
    Ref<SkinnedRewardWidgetColorReceiver> _colorReceiver;
    Ref<SceneObject> _stars;

    Shared<RewardItemData> _reward;
    CalendarRewardStatus _status = CalendarRewardStatus::Claimed;
    Shared<CalendarInstanceData> _instance;
    Shared<CalendarWidgetColorSchema> _schema;
    int _tooltipInstanceId = INT_MIN;
};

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

/// "ui_claim_calendar_reward_view": a missed day, paid late with currency or an ad.
class ClaimMissedRewardSlice final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;
    void HandleTryPayWithCurrency();
    void HandleAdSuccess();
    void HandleInfoButtonClicked();

private:
    VORN_REFLECTED;

    void WaitForRewards();
    void HandleLastRewardShown();

    Ref<PriceDisplay> _priceDisplay;
    Ref<VORNButton> _payButton;
    Ref<VORNButton> _infoButton;
    std::vector<Ref<ModularRewardWidget>> _rewardSlots;
    Ref<AdsButtonWidget> _adsButton;

    Shared<ClaimMissedRewardStateInfo> _info;
    Currency _currencyPrice;
    bool _hasCurrencyPrice = false;
    bool _hasAdPrice = false;
    bool _waiting = false;
};

} // namespace VORN::Tarnox
