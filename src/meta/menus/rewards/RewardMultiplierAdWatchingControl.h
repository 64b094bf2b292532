#pragma once

#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN::Tarnox {

class RewardDetailsWidget;
class RichTextLocalized;

/// Offers to multiply the reward that its details panel shows. The panel grants; after the video this only hides.
class RewardMultiplierAdWatchingControl final : public RewardedAdWatchingControl {
public:
    static constexpr const char* DoubleUpTextKey = "ui.rewardDetails.getDoubleMultiplier";
    static constexpr const char* HighMultiplierTextKey = "ui.rewardDetails.getHighMultiplier";
    static constexpr const char* MultiplierTextKey = "ui.rewardDetails.multiplier";

    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::RewardDoublerID; }
    /// The reward that the details panel shows; null without a panel.
    Shared<RewardItemData> GetNextVideoReward() override;
    void UpdateVisuals() override;
    void UpdateDoubleUpVisuals();

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    VORN_REFLECTED;

    Ref<RewardDetailsWidget> _rewardDetails;
    Ref<SceneObject> _doubleMultiplierRoot;
    Ref<SceneObject> _highMultiplierRoot;
    Ref<RichTextLocalized> _doubleMultiplierText;
    Ref<RichTextLocalized> _highMultiplierText;
    Ref<RichTextLocalized> _bonusAmountText;
    int _multiplier = 0;
};

} // namespace VORN::Tarnox
