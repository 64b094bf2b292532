/*
 * Separates scene references and tuning values, which are reflected, from the state that SetData
 * and Refresh fill. SetData has to come first: without an instance, Refresh and HandleClick return
 * without doing anything.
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
class UIAnimation;
class VORNButton;
struct CalendarWidgetColorSchema;

/// The calendar's big reward: its counter of claimed days, and its claim once enough days are claimed.
class MegaRewardWidget final : public Component {
public:
    // Tooltip text for a click while locked. The button's label in that state is
    // MegaRewardLockedKey, whose string ends in "unclaimed", so go by the constants and not by the
    // strings.
    static constexpr const char* MegaRewardTooltipLockedKey = "ui.calendar.mega_reward_locked";
    static constexpr const char* MegaRewardTooltipOwnedKey = "ui.calendar.tooltip_mega_reward_claimed";
    static constexpr const char* MegaRewardLockedKey = "ui.calendar.mega_reward_unclaimed";
    static constexpr const char* MegaRewardCollectKey = "ui.seasonHunt.claimRewardAllCaps";
    static constexpr const char* MegaRewardOwnedKey = "ui.calendar.mega_reward_claimed";

    void SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init);
    // Pass true to rewrite the counter and the reward's view as well; false updates only what
    // depends on the status.
    void Refresh(bool init);
    void HandleRegularRewardClaimed();
    void HandleClick();
    void HideTooltip();
    // The status as of the last Refresh, not a live read of the instance.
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
    // {0} is the number of claimed days, capped at the threshold, and {1} is the threshold.
    std::string _counterFormat = "{0}/{1}";
    Ref<UIAnimation> _pageAnimation;
    float _bounceAmount = 0.4f; ///< The counter's punch, as a fraction of its scale in each axis.
    float _bounceTime = 0.2f;   ///< Seconds.
    Ref<SkinnedRewardWidgetColorReceiver> _colorReceiver;
    Ref<SceneObject> _stars;

    Shared<RewardItemData> _reward;
    // Reads as Claimed until the first Refresh that has an instance.
    CalendarRewardStatus _status = CalendarRewardStatus::Claimed;
    Shared<CalendarInstanceData> _instance;
    // Replaced only by another calendar schema, so it can outlast a SetData call.
    Shared<CalendarWidgetColorSchema> _schema;
    // The id from the latest ShowTooltip, needed to hide that tooltip again.
    int _tooltipInstanceId = INT_MIN;
};

} // namespace VORN::Tarnox
