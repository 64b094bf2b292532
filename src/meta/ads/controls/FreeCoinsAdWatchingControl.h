#pragma once

#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN::Tarnox {

/// Offers the free-coins placement's reward for a video and pays it into the wallet before it tells its host.
class FreeCoinsAdWatchingControl final : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::FreeCoinsID; }

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
