#pragma once

#include "core/Event.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardWithFallback.h"
#include "ui/navigation/Slice.h"

#include <vector>

namespace VORN::Tarnox {

class AdsButtonWidget;
class ModularRewardWidget;
class RichTextLocalized;

/// A reward tier's offer: claim its rewards as they are, or watch a video to have them multiplied. It grants nothing
/// itself; the tier that opened it claims, told the choice once per showing. Main thread only.
class ChallengeAdRewardSlice final : public Slice {
public:
    void PrepareShow() override;

    /// The claim without a video.
    void ClaimBasicReward();
    std::string GetWatchButtonText() const;
    std::string GetMultiplierBadgeText() const;

private:
    VORN_REFLECTED;

    void OnAdDonePlaying();
    void Close(bool watchedAd);

    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<AdsButtonWidget> _adsButton;
    Ref<RichTextLocalized> _watchAdText;
    Ref<RichTextLocalized> _multiplierText;
    Delegate<bool> _callback;
    int _multiplier = 0;
    bool _closing = false;
    std::vector<RewardWithFallback> _rewardsWithFallback;
};

} // namespace VORN::Tarnox
