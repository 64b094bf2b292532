#pragma once

#include "meta/ads/controls/RewardTypeVisuals.h"
#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN {

class Animation;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class UITimeUpdater;
class VORNButton;

/// Offers the day's next daily video: the first of the day as the high-value look, later ones by kind of reward.
/// A watched video counts as the day's and is paid before the host hears of it.
class DailyVideoAdWatchingControl : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::DailyVideoID; }
    void UpdateVisuals() override;
    /// What the box on offer may hold; nothing for another kind of reward. The home screen's button has no info.
    void ShowLootBoxContent();

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    VORN_REFLECTED;

    void ShowExtraInformation(const RewardTypeVisuals& visuals);

    Ref<SceneObject> _extraRewardsVisualsRoot;
    Ref<SceneObject> _highValueRewardVisuals;
    Ref<SceneObject> _bundleRewardVisuals; ///< May be unset; when set it stands for every fixed prize.
    std::vector<RewardTypeVisuals> _extraRewardsVisuals;
    Ref<TextLabel> _amountLocalized; ///< May be unset.
    Ref<VORNButton> _infoButton;     ///< May be unset.
};

} // namespace VORN::Tarnox
