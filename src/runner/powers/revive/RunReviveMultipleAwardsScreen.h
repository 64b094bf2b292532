#pragma once

#include "records/economy/RewardItemData.h"
#include "records/menus/UserIngameCommunicationData.h"
#include "runner/powers/revive/RunReviveScreen.h"

namespace VORN::Tarnox {

class ModularRewardWidget;

enum class ReviveRewardState { Inactive, Current, Claimed, Next };

/// One reward of the revive with several: the next ad claims the current one.
class MultipleReviveRewardItem final : public Component {
public:
    /// The first slot starts as the current one.
    void Initialize(Shared<RewardItemData> reward, int index, int totalRewards);
    void TryShow();
    /// Next becomes current, current becomes claimed.
    void ProgressState();
    ReviveRewardState State() const { return _state; }
    void ShowTooltip();

private:
    VORN_REFLECTED;
    void OnDestroy() override;
    void UpdateVisuals();

    Ref<SceneObject> _spinGlow;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<SceneObject> _arrow; ///< Points on to the next slot.
    Ref<SceneObject> _claimedOverlay;
    Ref<SceneObject> _nextUnderlay;
    Ref<SceneObject> _nextOverlay;
    Ref<VORNButton> _tooltipButton;
    TooltipArrowAnchor _tooltipAnchorArrow = TooltipArrowAnchor::BottomCenter;
    Ref<Transform> _tooltipAnchorPoint;
    Ref<Transform> _tooltipContainer;

    ReviveRewardState _state = ReviveRewardState::Inactive;
    bool _hasNext = false;
    Shared<RewardItemData> _reward;
};

/// The offer of several rewards: each ad watched claims one more, and the player may run on after any of them.
class RunReviveMultipleAwardsScreen final : public RunReviveScreen {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;
    void OnDestroy() override;
    void SetupBonusInformation() override;
    void OnBonusAnimationPlay() override;
    void SetNoKeyRevive() override;
    void SetNoActiveAds() override;
    void SetNoActiveBonus() override;
    bool ShouldRaiseAdEvents() const override { return _currentIndex == 0; }
    void OnAdWatchedSuccess() override;
    ReviveChoiceType GetBonusAdType() const override { return ReviveChoiceType::Multiple_Ad_With_Bonus; }
    void NotifyAnalytics(const ReviveChoiceInfo& info) override;
    void OnUserClickOutside() override;

    std::vector<Ref<MultipleReviveRewardItem>> _reviveItems;
    Ref<SceneObject> _rewardsContainer;
    Ref<SceneObject> _continueObj; ///< The revive with keys.
    Ref<VORNButton> _closeButton;
    Ref<SceneObject> _keyCounterObj;
    Ref<SceneObject> _noBonusPurchaseButton;
    Ref<TextLabel> _noBonusUseKeysButtonText;
    Ref<RichTextLocalized> _adsButtonText;
    int _currentIndex = 0; ///< Ads watched here.
    int _totalLength = 0;  ///< Slots in use.
};

} // namespace VORN::Tarnox
