#pragma once

#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN {
class Animation;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// Offers bonus coins for a video after a run: as many as were picked up, within limits. The offer is fixed when the
/// control is bound; its host grants it.
class DoubleCoinsAdWatchingControl final : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::CoinKingID; }
    /// Fixes the offer, then binds the button.
    void Initialize(Shared<Tarnox::AdPlacementData> placement) override;
    /// The run's coins within the bounds, as a new coins reward.
    Shared<RewardItemData> GetNextVideoReward() override;
    /// Writes the fixed offer on the button; never computes it again.
    void UpdateVisuals() override;

protected:
    void OnAdButtonStateChanged(AdVisualState state) override;
    /// Only raises `OnAdWatchedSuccess`: the host grants and shows.
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    VORN_REFLECTED;

    void UpdateCappedRewards(bool capped);

    int _minDoubleCoinsValueOffered = 500;  ///< Coins offered at least; a value above the maximum offers the maximum.
    int _maxDoubleCoinsValueOffered = 3000; ///< Coins offered at most.
    Ref<SceneObject> _activeVisuals;        ///< May be unset, as may the other groups.
    Ref<SceneObject> _loadingVisuals;
    Ref<SceneObject> _failureVisuals;
    Ref<SceneObject> _freeCoinsGroup;
    Ref<TextLabel> _numberOfCoinsButtonText;
    Ref<SceneObject> _doubleCoinsGroup;
    Ref<Animation> _animation;
    AdVisualState _lastVisualState = AdVisualState::Active;
    bool _rewardCapped = false;
};

} // namespace VORN::Tarnox
