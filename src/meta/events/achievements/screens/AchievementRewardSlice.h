#pragma once

#include "core/Routine.h"
#include "foundation/signals/EventChannel.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN {

class Animator;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class Achievement;
class RichTextLocalized;

/// The achievement's reward: a press squeezes the bag, the release opens it and shows the tier's can and the keys;
/// the tap after that collects. Only that tap collects: leaving by `ExitView` pays nothing.
class AchievementRewardSlice final : public BaseRewardSlice {
public:
    enum class ScreenState { None, ClosedBag, SqueezingBag, OpeningBag, OpenBag, Done, Exiting };

    static constexpr const char* TapToContinueKey = "ui.openLootbox.tapToContinue";
    static constexpr const char* TapToOpenKey = "ui.openLootbox.tapToOpen";
    static constexpr const char* SqueezeTrigger = "Squeeze";
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* ShineFxShowTrigger = "Show"; ///< Of the shown can's own animator, when it has one.
    static constexpr float CanShowDelay = 0.85f;              ///< Real seconds from the bag's opening to its can.

    void PrepareShow() override;
    void PrepareHide() override;
    void SetData(const RewardSliceStateInfo& stateInfo) override;
    void HandlePointerDown();
    void HandlePointerUp();
    void ExitView();
    /// Called by the end of the bag's open clip: the bag is open, and the reward's name, tier and amount show.
    void OnOpenAnimationEnded();
    ScreenState State() const { return _state; }

private:
    VORN_REFLECTED;

    void Update() override;
    void OpenBag();
    /// Shows the tier's can once the bag has opened far enough to let it out.
    Routine ShowCanLater();
    /// The can of the achievement's tier; null when the template has none for it.
    Ref<SceneObject> CurrentCan() const;
    void SpeedUp();
    void ShowRewardDetails();
    void SetState(ScreenState state);

    Ref<Animator> _rootAnimator;
    Ref<Animator> _bagAnimator;
    Ref<SceneObject> _rewardTextGroup;
    Ref<RichTextLocalized> _tapToContinueText;
    Ref<RichTextLocalized> _achievementNameText;
    Ref<RichTextLocalized> _tierText;
    Ref<TextLabel> _amountText;
    float _rewardDetailsDisplayTime =
        1;                         ///< Seconds of opening after which the bag counts as open, should its clip not end.
    float _speedUpDelay = 0.6f;    ///< Seconds into opening after which a tap speeds it up.
    float _animatorBoostSpeed = 2; ///< The speed-up, as a factor.
    float _tapToContinueTextDelay = 0.3f; ///< Seconds before "tap to continue".
    float _tapToContinueDelay = 0.3f;     ///< Seconds before that tap is taken.
    Ref<EventChannel> _onBagSqueeze;
    Ref<EventChannel> _onBagOpen;
    Ref<EventChannel> _onAllowTapToContinue;
    std::vector<Ref<SceneObject>> _cans; ///< One for each tier.

    ScreenState _state = ScreenState::None;
    float _stateTime = 0;
    float _speed = 1;
    bool _touched = false;
    bool _spedUp = false;
    Shared<RewardItemData> _receivedReward;
    Shared<Achievement> _achievement;
    RoutineId _canRoutine = 0;
};

} // namespace VORN::Tarnox
