#pragma once

#include "meta/menus/rewards/RewardSlice.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN {
class Animator;
}

namespace VORN::Tarnox {

class VORNButton;

/// The screen "ui_get_single_reward_view": the reward's model comes in, its details follow after a moment or at a
/// tap, and a further tap closes it. Tokens that now pay for a character buy it on that tap, and its screen follows.
/// All its delays run on real time. Without a reward it shows nothing, and a tap after the click delay closes it.
class GetSingleRewardSlice final : public RewardSlice {
public:
    enum class RewardState { Default, Showing, SpeedUp, Shown };

    void PrepareShow() override;
    void PrepareHide() override;
    void UpdateSlice() override;
    void SetData(const RewardSliceStateInfo& stateInfo) override;
    void SetRewardData(const Shared<RewardItemData>& reward);
    /// The close button and the back key.
    void OnTapToContinue();
    void ExitView();
    RewardState State() const { return _rewardState; }

private:
    VORN_REFLECTED;

    /// After the click delay, taps count.
    Routine ActivateClick();
    void SpeedUp();
    void DisplayReward();
    void HandleCharacterUnlocked(const CharacterOutfitIdentifier& characterOutfit);

    float _rewardDetailsDisplayTime = 1.0f; ///< Seconds until the details appear by themselves; 0 shows them at once.
    float _clickDelay = 0.5f;               ///< Seconds before a tap counts; taps before it are dropped.
    float _dismissDelay = 0.3f;             ///< Seconds from the details until a tap closes.
    float _animatorBoostSpeed = 2.0f;       ///< The model's animation rate after a tap; 1 keeps it.
    Ref<VORNButton> _okButton;
    EngineEvent<> _onContinue; ///< Each tap that the screen takes: the one that hurries the details, the closing one.
    Ref<Animator> _currentAnimator;
    Shared<RewardItemData> _reward;
    RewardState _rewardState = RewardState::Default;
    RoutineId _activateClickRoutine = 0; ///< 0 when none runs.
    float _time = 0;                     ///< Since the reward came in.
    std::optional<float> _detailsTime;   ///< When its details appeared; once for each reward.
};

} // namespace VORN::Tarnox
