#pragma once

#include "records/economy/RewardItemData.h"
#include "records/menus/TooltipEntry.h"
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

} // namespace VORN::Tarnox
