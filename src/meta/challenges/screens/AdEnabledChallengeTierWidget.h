#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "foundation/common/CacheBehavior.h"
#include "meta/challenges/screens/BaseDailyChallengeTierWidget.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN {

class Animation;
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
class ChallengeInstanceData;
struct RewardTierData;

/// Adds the block that offers or requires a video before the claim.
class AdEnabledChallengeTierWidget : public BaseDailyChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;

protected:
    void HandleUnclaimedClicked() override;
    /// Every way to a claim ends here: a plain tap, a watched video and an answered offer.
    virtual void OnAdDonePlaying();
    void OnAdPopupDone(bool watchedAd);

    Ref<Animation> _adTvAnimation;
    Ref<SceneObject> _adsRoot;
    Ref<AdsButtonWidget> _adsButton;

private:
    VORN_REFLECTED;

    void OnDestroy() override;
};

} // namespace VORN::Tarnox
