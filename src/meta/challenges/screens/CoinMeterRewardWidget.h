#pragma once

#include <vector>

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/AdEnabledChallengeTierWidget.h"
#include "meta/challenges/screens/BaseChallengeWidget.h"
#include "records/economy/RewardItemData.h"

namespace VORN {
class Image;
class Sprite;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class CoinMeterRewardWidget;

/// One box of the meter: its required coins, closed or open (with the doubler's look for an optional video), a
/// mark and a bounce once claimed, and a tooltip with its rewards when tapped while locked or claimed.
class CoinMeterRewardWidget final : public AdEnabledChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;
    void RefreshState(const RewardTierData& rewardTier);
    /// `RefreshState`, then the open box bounces up and back.
    void ShowUnlockAndRefreshState(const RewardTierData& rewardTier);
    Ref<Transform> GetRewardRoot() const { return _rewardRoot; }
    bool IsLastReward() const { return _isLastReward; }

protected:
    std::string GetTooltipTextKey() const override;
    void HandleLockedClicked() override;
    void HandleClaimedClicked() override;

private:
    VORN_REFLECTED;

    void ShowRewardsTooltip();

    Ref<Image> _checkmark; ///< May be unset.
    Ref<TextLabel> _scoreText;
    Ref<Image> _closedBox;
    Ref<Image> _openBox;
    Shared<Sprite> _closedDefaultSprite;
    Shared<Sprite> _openedDefaultSprite;
    Shared<Sprite> _closedDoublerSprite;
    Shared<Sprite> _openedDoublerSprite;
    Ref<SceneObject> _readyToClaimIndicator;
    Ref<Transform> _rewardRoot;
    float _bounceTime = 0.2f;               ///< Seconds each way of the claimed box's bounce; 0 or less skips it.
    float _bounceAmount = 15;               ///< Units the claimed box rises.
    bool _isLastReward = false;             ///< Set on the stage's last box: its tooltip opens to the left.
    Ref<SceneObject> _notificationIconRoot; ///< May be unset.
    Tween _bounceSequence;
    float _openBoxInitialY = 0;
};

} // namespace VORN::Tarnox
