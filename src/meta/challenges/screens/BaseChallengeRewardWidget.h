#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "foundation/common/CacheBehavior.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class ChallengeInstanceData;
struct RewardTierData;

/// Any tappable reward tier: a tap claims it, offers or plays its video, or explains it, by the tier's state, which
/// is read at every tap. Lives until the list that made it is rebuilt. Main thread only.
class BaseChallengeRewardWidget : public CacheBehavior {
public:
    using ClaimCallback = std::function<void(int)>;

    virtual void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                            ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer,
                            Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot);
    /// The tier's button.
    void ButtonClicked();
    void ShowLockedTooltip();
    std::string GetTooltipText() const;
    std::string GetLockedText() const;

    int TierIndex() const { return _tierIndex; }
    const Shared<RewardTierData>& RewardTier() const { return _rewardTier; }

protected:
    virtual std::string GetTooltipTextKey() const = 0;
    virtual void HandleUnclaimedClicked();
    virtual void HandleLockedClicked();
    virtual void HandleClaimedClicked() {}
    void ShowTooltip(std::function<std::string()> text);
    /// A tooltip's text, read from this widget while it lives: a tooltip can outlive the list that made the widget.
    std::function<std::string()> TextOf(std::string (BaseChallengeRewardWidget::*text)() const);

    Ref<Transform> _tooltipAnchorPoint;
    ClaimCallback _callback;
    int _tierIndex = 0;
    Shared<RewardTierData> _rewardTier;
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<Transform> _tooltipContainer;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
