#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/challenges/screens/BaseDailyChallengeTierWidget.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

struct EliteRewardTierData;

/// One elite tier of the running list: "qualifier" for the first, a rank label for the others. While the challenge
/// runs a tap explains how to reach it; only the highest tier reached is claimed, after the end.
class EliteChallengeTierWidget : public BaseDailyChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;
    virtual std::string GetLabelText() const;

protected:
    std::string GetTooltipTextKey() const override { return "aimtToGetAHighScore"; }
    void HandleUnclaimedClicked() override;

    Ref<RichTextLocalized> _LabelLocalized;
    Shared<EliteRewardTierData> _eliteTier;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
