#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/challenges/screens/ChallengePlayerWidget.h"
#include "meta/challenges/screens/EliteChallengeTierWidget.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

/// An elite tier on the panel after the end: its sticker, what it asked for, and the player's marker on the tier won.
class EliteChallengeTierClaimWidget : public EliteChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;
    std::string GetLabelText() const override;
    std::string GetStickerText() const;

protected:
    std::string GetTooltipTextKey() const override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _stickerLocalized;
    Ref<ChallengePlayerWidget> _challengePlayer;
    int32_t _unlockedTierIndex = -1;
};

} // namespace VORN::Tarnox
