/*
 * Keeps one calendar day's data next to the scene references that display it. SetData brings in
 * the day, its calendar instance, the colour schema and two edge flags, and the private Refresh
 * methods split the display into skin, image, text and effects. Teardown runs through Dismiss,
 * which is also public, so it can run early and then once more from OnDestroy.
 */
#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "ui/navigation/Slice.h"
#include "ui/schemas/UIElementColorReceiver.h"

#include <climits>
#include <string>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ModularRewardWidget;
class SkinnedRewardWidgetColorReceiver;
class VORNButton;
struct CalendarWidgetColorSchema;

/// One day of the calendar popup: its reward or its locked look, its day or "CLAIM", and its tooltip.
class DailyRewardWidget final : public Component {
public:
    static constexpr const char* CalendarRewardClaimedKey = "ui.common.claimed";
    static constexpr const char* CalendarRewardTooltipLockedKey = "ui.calendar.tooltip_reward_locked_date";
    static constexpr const char* CalendarRewardTooltipLockedSpecialKey = "ui.calendar.tooltip_special_reward_locked";
    static constexpr const char* CalendarDayKey = "ui.calendar.format_day";
    static constexpr const char* CalendarClaimKey = "ui.common.claimUpperCase";

    // The two flags say whether the day sits at the left or right edge. They are independent, so a
    // lone day can carry both.
    void SetData(Shared<CalendarRewardStateData> day, Shared<CalendarInstanceData> instance,
                 Shared<CalendarWidgetColorSchema> schema, bool leftmost, bool rightmost);
    void Refresh();
    void Dismiss();
    void HideTooltip();
    void HandleClick();
    std::string GetTooltipText() const;
    bool IsLeftmost() const { return _leftmost; }
    bool IsRightmost() const { return _rightmost; }
    // Returns a reference to the member, so a later SetData can change what the caller sees. Copy
    // the Shared to hold on to one particular day.
    const Shared<CalendarRewardStateData>& Day() const { return _day; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    // Destruction has no cleanup of its own: whatever must be released when the widget goes away
    // belongs in Dismiss.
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
    // INT_MIN is the value before any tooltip has been shown.
    int _tooltipInstanceId = INT_MIN;
};

} // namespace VORN::Tarnox
